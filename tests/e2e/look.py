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
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
from x11_image import open_display, window_pixels  # noqa: E402

INTERVAL_S = 0.02


def open_or_end():
    x, display = open_display()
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
    x, display = open_or_end()

    def look():
        return window_pixels(x, display, window, x0, y0, width, height)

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
