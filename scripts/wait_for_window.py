#!/usr/bin/env python3
"""Waits for a window with the given title to be shown, and prints the moment it was.

Usage: wait_for_window.py TITLE [TIMEOUT_S] [-- COMMAND ...]

Prints the wall-clock time (seconds since the epoch, microseconds) at which a top-level
window titled TITLE became viewable, then exits 0; exits 1 when TIMEOUT_S (default 60)
passes first. With a COMMAND, starts it once listening and prints "PID MILLISECONDS":
the command's process and how long it took from its start to the window; the process is
left running (its output goes nowhere).
It listens to the X server's map notifications instead of polling, so the moment is the
server's event, not the next turn of a loop: a tool started per look (xdotool takes about
40 ms a search, and competes with the program it watches) would add its own time.
"""
import ctypes
import ctypes.util
import select
import subprocess
import sys
import time

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
IS_VIEWABLE = 2
ANY_PROPERTY_TYPE = 0


class XWindowAttributes(ctypes.Structure):
    # Only map_state is read; the layout up to it follows Xlib's.
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
        ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


def main():
    args, command = sys.argv[1:], []
    if "--" in args:
        command = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    if not args or (command == [] and "--" in sys.argv):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    title = args[0].encode()
    deadline = time.monotonic() + (float(args[1]) if len(args) > 1 else 60.0)

    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(XWindowAttributes)]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        print("wait_for_window: no X display", file=sys.stderr)
        return 2
    root = x.XDefaultRootWindow(display)
    net_wm_name = x.XInternAtom(display, b"_NET_WM_NAME", 0)
    wm_name = x.XInternAtom(display, b"WM_NAME", 0)

    def name_of(window):
        for atom in (net_wm_name, wm_name):
            kind, fmt = ctypes.c_ulong(), ctypes.c_int()
            count, left, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            if x.XGetWindowProperty(display, window, atom, 0, 1024, 0, ANY_PROPERTY_TYPE,
                                    ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(count),
                                    ctypes.byref(left), ctypes.byref(data)) == 0 and data:
                value = ctypes.string_at(data, count.value) if fmt.value == 8 else b""
                x.XFree(data)
                if value:
                    return value
        return b""

    def viewable(window):
        attributes = XWindowAttributes()
        return (x.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and
                attributes.map_state == IS_VIEWABLE)

    def shown(window, depth=0):
        # A window manager puts each client inside frames of its own, a level or two down.
        if name_of(window) == title and viewable(window):
            return True
        if depth == 3:
            return False
        parent, top = ctypes.c_ulong(), ctypes.c_ulong()
        children, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not x.XQueryTree(display, window, ctypes.byref(top), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(n)):
            return False
        found = any(shown(children[i], depth + 1) for i in range(n.value))
        if children:
            x.XFree(children)
        return found

    # Listen first, then look: a window shown in between is found by the look.
    x.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    x.XFlush(display)
    process, started = None, 0.0
    if command:
        started = time.time()
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)

    def report(moment):
        if process:
            print(f"{process.pid} {(moment - started) * 1000:.1f}")
        else:
            print(f"{moment:.6f}")
        return 0

    if not process and shown(root):
        return report(time.time())
    event = ctypes.create_string_buffer(192)
    fd = x.XConnectionNumber(display)
    # A window manager may map its frame before the window inside it (whose own map only
    # the frame hears): after each map the look is repeated every millisecond for a while.
    look_until = 0.0
    while True:
        mapped = False
        while x.XPending(display):
            x.XNextEvent(display, event)
            mapped |= ctypes.c_int.from_buffer(event).value == MAP_NOTIFY
        if mapped:
            look_until = time.monotonic() + 0.5
        if mapped or time.monotonic() < look_until:
            moment = time.time()
            if shown(root):
                return report(moment)
        if process and process.poll() is not None:
            print(f"wait_for_window: {command[0]} ended before '{args[0]}' showed",
                  file=sys.stderr)
            return 1
        left = deadline - time.monotonic()
        if left <= 0:
            if process:
                process.kill()
            return 1
        wait = left
        if process:
            wait = min(wait, 0.05)
        if time.monotonic() < look_until:
            wait = min(wait, 0.001)
        select.select([fd], [], [], wait)


if __name__ == "__main__":
    sys.exit(main())
