#!/usr/bin/env python3
"""Waits for part of a window to change, and prints the moment it did.

Usage: wait_for_change.py WINDOW X Y WIDTH HEIGHT [TIMEOUT_S]

Takes the pixels of the rectangle (window pixels) as they are when it starts, then looks
every millisecond; prints the wall-clock time (seconds since the epoch, microseconds) of
the first look that found them different, and exits 0; exits 1 when TIMEOUT_S (default
60) passes first. A button that appears where there was none (Reset at the end of a
run) is seen within a millisecond of reaching the screen, with nothing sent to the
program meanwhile: a click or key sent to find out would compete with what is timed.
"""
import ctypes
import ctypes.util
import sys
import time

ALL_PLANES = ctypes.c_ulong(-1).value
Z_PIXMAP = 2


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the ones read here.
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


def main():
    if len(sys.argv) < 6:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    window = int(sys.argv[1], 0)
    x0, y0, width, height = (int(v) for v in sys.argv[2:6])
    deadline = time.monotonic() + (float(sys.argv[6]) if len(sys.argv) > 6 else 60.0)

    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.argtypes = [ctypes.c_void_p]

    # A window that goes away (or is covered up off screen) fails a look; that look is
    # simply taken again, so X's default handler must not end the process.
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    ignore = handler_type(lambda display, error: 0)
    x.XSetErrorHandler(ctypes.cast(ignore, ctypes.c_void_p))

    display = x.XOpenDisplay(None)
    if not display:
        print("wait_for_change: no X display", file=sys.stderr)
        return 2

    def look():
        image = x.XGetImage(display, window, x0, y0, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        pixels = ctypes.string_at(image.contents.data,
                                  image.contents.bytes_per_line * image.contents.height)
        x.XFree(image.contents.data)
        x.XFree(image)
        return pixels

    first = look()
    while first is None and time.monotonic() < deadline:
        time.sleep(0.001)
        first = look()
    while time.monotonic() < deadline:
        moment = time.time()
        now = look()
        if now is not None and now != first:
            print(f"{moment:.6f}")
            return 0
        time.sleep(0.001)
    return 1


if __name__ == "__main__":
    sys.exit(main())
