#!/usr/bin/env python3
"""Waits for part of a window to change, and prints the moment it did.

Usage: wait_for_change.py WINDOW X Y WIDTH HEIGHT [TIMEOUT_S] [--ready FILE] [--second [QUIET_S]]

Takes the pixels of the rectangle (window pixels) as they are when it starts, then looks
every millisecond; prints the wall-clock time (seconds since the epoch, microseconds) of
the first look that found them different, and exits 0; exits 1 when TIMEOUT_S (default
60) passes first. A button that appears where there was none (Reset at the end of a
run) is seen within a millisecond of reaching the screen, with nothing sent to the
program meanwhile: a click or key sent to find out would compete with what is timed.

--ready FILE  creates FILE once the first picture is taken, so a caller can wait for it
              before it does what is to be timed (a watcher started afterwards may come
              too late on a loaded machine).
--second      times the change after the first one: the rectangle changes (Start hidden
              by the click that starts a run), holds still for a second, and the moment
              printed is when it changes from that (Reset shown at the end). With QUIET_S,
              no look is taken from the first change until QUIET_S seconds after it, so the
              watch does not compete with the run it times.
"""
import sys
import time

from x11_image import open_display, window_pixels


SETTLE_S = 1.0  # how long the rectangle holds still before its picture is the reference


def parse(argv):
    positional, ready, second, quiet = [], None, False, 0.0
    i = 0
    while i < len(argv):
        if argv[i] == "--ready" and i + 1 < len(argv):
            ready = argv[i + 1]
            i += 1
        elif argv[i] == "--second":
            second = True
            if i + 1 < len(argv) and not argv[i + 1].startswith("--"):
                quiet = float(argv[i + 1])
                i += 1
        else:
            positional.append(argv[i])
        i += 1
    if len(positional) not in (5, 6):
        return None
    window = int(positional[0], 0)
    rect = tuple(int(v) for v in positional[1:5])
    timeout = float(positional[5]) if len(positional) > 5 else 60.0
    return window, rect, timeout, ready, second, quiet


def main():
    options = parse(sys.argv[1:])
    if options is None:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    window, (x0, y0, width, height), timeout, ready, second, quiet = options
    deadline = time.monotonic() + timeout

    x, display = open_display()
    if not display:
        print("wait_for_change: no X display", file=sys.stderr)
        return 2

    def look():
        return window_pixels(x, display, window, x0, y0, width, height)

    def change_from(picture, every):
        """The moment and the pixels of the first look that differs, or None at the deadline."""
        while time.monotonic() < deadline:
            moment = time.time()
            now = look()
            if now is not None and now != picture:
                return moment, now
            time.sleep(every)
        return None

    first = look()
    while first is None and time.monotonic() < deadline:
        time.sleep(0.001)
        first = look()
    if first is None:
        print("wait_for_change: the window could not be read", file=sys.stderr)
        return 1
    if ready:
        open(ready, "w").close()

    if second:
        # The first change needs no precision: a look every 10 ms. Then the picture must
        # hold still (a pressed button is drawn before it is hidden).
        changed = change_from(first, 0.01)
        if changed is None:
            print("wait_for_change: the rectangle never changed", file=sys.stderr)
            return 1
        resume = time.monotonic() + quiet
        reference, still_since = changed[1], time.monotonic()
        while time.monotonic() - still_since < SETTLE_S:
            if time.monotonic() >= deadline:
                print("wait_for_change: the rectangle never held still", file=sys.stderr)
                return 1
            time.sleep(0.01)
            now = look()
            if now is not None and now != reference:
                reference, still_since = now, time.monotonic()
        time.sleep(max(0.0, min(resume, deadline) - time.monotonic()))
        now = look()
        if now is not None and now != reference:
            print("wait_for_change: changed during the quiet time; the moment is late",
                  file=sys.stderr)
        first = reference

    changed = change_from(first, 0.001)
    if changed is None:
        return 1
    print(f"{changed[0]:.6f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
