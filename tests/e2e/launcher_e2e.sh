#!/usr/bin/env bash
# Start the suite, open two simulations from the launcher, close the launcher by its
# close box: the program ends and leaves a 19-line settings file.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

# No settings file in a new folder: the program says so once.
box=$(e2e_wait_window "Quorvex, Version 4.0" 20)
sleep 0.5
# The information box shares the launcher's title; Return answers it.
xdotool key --clearmodifiers Return
sleep 0.5

launcher=$(e2e_wait_window "Quorvex, Version 4.0")
# Pendulum: left column, row 2; Probability: right column, row 5.
e2e_click_tw "$launcher" $((2640 + 1387)) $((840 + 307))
e2e_wait_window "Pendulum" >/dev/null
launcher=$(e2e_wait_window "Quorvex, Version 4.0")
e2e_click_tw "$launcher" $((5520 + 1327)) $((3000 + 307))
e2e_wait_window "Probability" >/dev/null
e2e_shot "$E2E_BASE/launcher.png"

e2e_close "Quorvex, Version 4.0"
e2e_wait_exit 10

ini="$E2E_BASE/quorx4.ini"
[ -f "$ini" ] || e2e_fail "no settings file written"
lines=$(grep -c $'\r$' "$ini")
[ "$lines" -eq 19 ] || e2e_fail "settings file has $lines CRLF lines, not 19"
[ "$(wc -l <"$ini")" -eq 19 ] || e2e_fail "settings file has extra lines"
echo "launcher e2e: 1 passed, 0 failed"
