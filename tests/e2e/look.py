#!/usr/bin/env python3
"""Looks at a rectangle of a window's pixels, for tests that wait on what is shown.

  look.py save WINDOW X Y WIDTH HEIGHT FILE
      keeps the rectangle's pixels in FILE
  look.py changed WINDOW X Y WIDTH HEIGHT TIMEOUT_S [FILE]
      waits until the rectangle differs from FILE (without FILE: from its first look)
  look.py same WINDOW X Y WIDTH HEIGHT TIMEOUT_S FILE
      waits until the rectangle shows exactly what FILE holds again

X and Y are window pixels. A wait exits 0 when it saw what it waited for and 1 when the
time-out passed first. It looks every 20 ms: often enough for a 100 ms tick, and seldom
enough to leave a two-core machine to the program it watches.
"""
import ctypes
import ctypes.util
import sys
import time

ALL_PLANES = ctypes.c_ulong(-1).value
Z_PIXMAP = 2
INTERVAL_S = 0.02


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the ones read here.
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


def open_display():
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    # A window being unmapped or covered fails a look; that look is taken again, so X's
    # default handler must not end the process.
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    x.ignore_errors = handler_type(lambda display, error: 0)
    x.XSetErrorHandler(ctypes.cast(x.ignore_errors, ctypes.c_void_p))
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("look.py: no X display")
    return x, display


def main():
    args = sys.argv[1:]
    if len(args) < 6 or args[0] not in ("save", "changed", "same"):
        sys.exit(__doc__.strip())
    mode = args[0]
    window = int(args[1], 0)
    x0, y0, width, height = (int(v) for v in args[2:6])
    x, display = open_display()

    def look():
        image = x.XGetImage(display, window, x0, y0, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        pixels = ctypes.string_at(image.contents.data,
                                  image.contents.bytes_per_line * image.contents.height)
        x.XFree(image.contents.data)
        x.XFree(image)
        return pixels

    if mode == "save":
        pixels = look()
        if pixels is None:
            sys.exit("look.py: window %s shows no %dx%d+%d+%d" % (args[1], width, height, x0, y0))
        with open(args[6], "wb") as f:
            f.write(pixels)
        return 0

    deadline = time.monotonic() + float(args[6])
    reference = None
    if len(args) > 7:
        with open(args[7], "rb") as f:
            reference = f.read()
    elif mode == "same":
        sys.exit(__doc__.strip())
    while reference is None and time.monotonic() < deadline:
        reference = look()
        if reference is None:
            time.sleep(INTERVAL_S)
    while time.monotonic() < deadline:
        now = look()
        if now is not None and (now != reference) == (mode == "changed"):
            return 0
        time.sleep(INTERVAL_S)
    return 1


if __name__ == "__main__":
    sys.exit(main())
