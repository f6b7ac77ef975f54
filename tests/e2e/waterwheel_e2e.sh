#!/usr/bin/env bash
# Open Water Wheel from the launcher, save the charts' (still empty) table by keyboard,
# start it, raise the flow, let it turn for a few seconds, stop it, choose US units in
# the parameter dialog, Exit back to the launcher and end the program: the settings file
# keeps the units.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 3
wheel=$(e2e_wait_window "Water Wheel")
sleep 0.5
e2e_shot "$E2E_BASE/waterwheel-ready.png"

# The charts' menu by keyboard: the speed chart has the focus on opening (the flow
# control is off while idle); Shift+F10, "Save Data as CSV", before any run: the header.
e2e_key "$wheel" shift+F10
sleep 0.3
e2e_key "$wheel" Down Return
csv=$(e2e_wait_file "Water?Wheel*.csv" 10) # (the pattern is split at spaces)
sleep 0.5
xdotool key --clearmodifiers Return # the box saying where the data went has the focus
sleep 0.3
[ "$(tr -d '\r' <"$csv")" = "time (s),speed (deg/s),height of can 1 (cm),level of can 1 (cm),level of can 2 (cm),level of can 3 (cm),level of can 4 (cm),level of can 5 (cm),level of can 6 (cm)" ] ||
    e2e_fail "the CSV is not the charts' header: $(cat "$csv")"

e2e_click_tw "$wheel" $((360 + 787)) $((6000 + 247)) # Start (the click sounds first)
sleep 0.5
for _ in 1 2 3 4 5 6 7 8 9 10; do
    e2e_click_tw "$wheel" $((120 + 240 + 731)) $((120 + 360 + 127)) # flow up
done
sleep 3
e2e_shot "$E2E_BASE/waterwheel-running.png"
e2e_click_tw "$wheel" $((5280 + 1320 + 547)) $((5880 + 210 + 247)) # Stop
sleep 0.3

e2e_click_tw "$wheel" $((2400 + 787)) $((6000 + 247)) # Parameters, shown once stopped
dialog=$(e2e_wait_window "Water Wheel Parameters" 5)
sleep 0.3
e2e_shot "$E2E_BASE/waterwheel-parameters.png"
e2e_click_tw "$dialog" $((1320 + 120 + 750)) $((4920 + 300 + 157)) # US (English)
e2e_key "$dialog" alt+o
sleep 0.3
e2e_window_gone "Water Wheel Parameters" || e2e_fail "OK did not close the parameter dialog"

e2e_click_tw "$wheel" $((5280 + 1320 + 547)) $((5880 + 210 + 247)) # Exit
sleep 0.5
e2e_window_gone "Water Wheel" || e2e_fail "Exit did not close the Water Wheel window"
launcher=$(e2e_wait_window "Quorvex, Version 4.0" 5)
e2e_key "$launcher" alt+x
e2e_wait_exit 10
# Line 6 of the settings file holds the wheel's units and can count.
[ "$(sed -n 6p "$E2E_BASE/quorx4.ini" | tr -d '\r')" = "0,6" ] ||
    e2e_fail "the settings file does not keep US units for the wheel: $(sed -n 6p "$E2E_BASE/quorx4.ini")"
echo "waterwheel e2e: 1 passed, 0 failed"
