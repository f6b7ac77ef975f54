#!/usr/bin/env bash
# Start the suite, open two simulations from the launcher, close the launcher by its
# close box: the program ends and leaves a 19-line settings file.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

# No settings file in a new folder: the program says so once.
launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 2
e2e_wait_window "Pendulum" >/dev/null
e2e_choose "$launcher" 10
e2e_wait_window "Probability" >/dev/null
e2e_shot "$E2E_BASE/launcher.png"

e2e_close "Quorvex, Version 4.0"
e2e_wait_exit

ini="$E2E_BASE/quorx4.ini"
[ -f "$ini" ] || e2e_fail "no settings file written"
lines=$(grep -c $'\r$' "$ini")
[ "$lines" -eq 19 ] || e2e_fail "settings file has $lines CRLF lines, not 19"
[ "$(wc -l <"$ini")" -eq 19 ] || e2e_fail "settings file has extra lines"
echo "launcher e2e: 1 passed, 0 failed"
