#!/usr/bin/env bash
# The private X server takes every client, also one that connects the moment the last one
# left: before openbox runs, every look for the server is such a last client, and openbox
# itself comes next.
source "$(dirname "$0")/lib.sh"
E2E_BASE=$(mktemp -d)
export E2E_BASE
trap e2e_end EXIT
trap 'exit 1' TERM
e2e_start_x
kill "${E2E_PIDS[1]}" # openbox: from here on no client stays connected
wait "${E2E_PIDS[1]}" 2>/dev/null

refused=$(python3 - 300 <<'PY'
import ctypes, ctypes.util, sys
x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
refused = 0
for _ in range(int(sys.argv[1])):
    display = x.XOpenDisplay(None)
    if display:
        x.XCloseDisplay(display)
    else:
        refused += 1
print(refused)
PY
)
[ "$refused" = 0 ] || e2e_fail "$refused of 300 connections one after another were refused"
echo "display e2e: 1 passed, 0 failed"
