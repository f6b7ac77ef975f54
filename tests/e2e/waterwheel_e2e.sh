#!/usr/bin/env bash
# Open Water Wheel from the launcher, save the charts' (still empty) table by keyboard,
# start it, raise the flow, let it turn for a few seconds, stop it, choose US units in
# the parameter dialog, Exit back to the launcher and end the program: the settings file
# keeps the units.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 3
wheel=$(e2e_wait_active "Water Wheel")
e2e_shot "$E2E_BASE/waterwheel-ready.png"
flow="24 31 66 18"           # the flow's scroll bar arrows (window pixels), off while idle
levels="305 265 263 118"     # the strip chart of the cans' levels
parameters="160 400 105 33"  # Parameters, shown only while the wheel is stopped

# The charts' menu by keyboard: the speed chart has the focus on opening (the flow
# control is off while idle); Shift+F10, "Save Data as CSV", before any run: the header.
e2e_menu_first "$wheel" shift+F10
csv=$(e2e_wait_file "Water?Wheel*.csv") # (the pattern is split at spaces)
e2e_answer_box "Water Wheel" Return # the box saying where the data went
[ "$(tr -d '\r' <"$csv")" = "time (s),speed (deg/s),height of can 1 (cm),level of can 1 (cm),level of can 2 (cm),level of can 3 (cm),level of can 4 (cm),level of can 5 (cm),level of can 6 (cm)" ] ||
    e2e_fail "the CSV is not the charts' header: $(cat "$csv")"

e2e_sync "$wheel" # drawn again where the menu and the box were
e2e_look "$E2E_BASE/flow-off" "$wheel" $flow
e2e_click_tw "$wheel" $((360 + 787)) $((6000 + 247)) # Start (the click sounds first)
e2e_wait_changed "Start did not turn the flow control on" "$wheel" $flow "$E2E_BASE/flow-off"
e2e_look "$E2E_BASE/levels" "$wheel" $levels
for _ in 1 2 3 4 5 6 7 8 9 10; do
    e2e_click_tw "$wheel" $((120 + 240 + 731)) $((120 + 360 + 127)) # flow up
done
# The wheel turns for a few ticks, seen on the level chart.
e2e_wait_changed "the level chart did not move" "$wheel" $levels "$E2E_BASE/levels"
e2e_shot "$E2E_BASE/waterwheel-running.png"
e2e_look "$E2E_BASE/running" "$wheel" $parameters
e2e_click_tw "$wheel" $((5280 + 1320 + 547)) $((5880 + 210 + 247)) # Stop
e2e_wait_changed "Stop did not offer Parameters" "$wheel" $parameters "$E2E_BASE/running"

e2e_click_tw "$wheel" $((2400 + 787)) $((6000 + 247)) # Parameters, shown once stopped
dialog=$(e2e_wait_active "Water Wheel Parameters")
e2e_shot "$E2E_BASE/waterwheel-parameters.png"
e2e_click_tw "$dialog" $((1320 + 120 + 750)) $((4920 + 300 + 157)) # US (English)
e2e_key "$dialog" alt+o
e2e_wait_closed "$dialog" "the parameter dialog (OK)"

e2e_click_tw "$wheel" $((5280 + 1320 + 547)) $((5880 + 210 + 247)) # Exit
e2e_wait_gone "Water Wheel" # Exit closes the window
launcher=$(e2e_wait_window "Quorvex, Version 4.0")
e2e_key "$launcher" alt+x
e2e_wait_exit
# Line 6 of the settings file holds the wheel's units and can count.
[ "$(sed -n 6p "$E2E_BASE/quorx4.ini" | tr -d '\r')" = "0,6" ] ||
    e2e_fail "the settings file does not keep US units for the wheel: $(sed -n 6p "$E2E_BASE/quorx4.ini")"
echo "waterwheel e2e: 1 passed, 0 failed"
