"""What the scripts that watch part of a window share: Xlib, opened on the display in
DISPLAY, with XGetImage and the fields of XImage they read. X errors (a window unmapped
or covered while it is looked at) are ignored, so a failed look can simply be taken
again instead of X's default handler ending the process."""
import ctypes
import ctypes.util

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


def open_display():
    """Returns (xlib, display), display None when there is no X display."""
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    x.ignore_errors = handler_type(lambda display, error: 0)  # kept alive with the library
    x.XSetErrorHandler(ctypes.cast(x.ignore_errors, ctypes.c_void_p))
    display = x.XOpenDisplay(None)
    return x, (display or None)


def window_pixels(x, display, window, x0, y0, width, height):
    """The raw pixels of a rectangle of `window`, or None when it cannot be read now."""
    image = x.XGetImage(display, window, x0, y0, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return None
    pixels = ctypes.string_at(image.contents.data,
                              image.contents.bytes_per_line * image.contents.height)
    x.XFree(image.contents.data)
    x.XFree(image)
    return pixels
