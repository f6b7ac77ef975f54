#!/usr/bin/env bash
# Open Moon Lander from the launcher, fly a few steps at the Auto-Pilot level, stop,
# take a screenshot, and check that the level and units were stored at exit.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

# A new folder has no settings file: the program says so once.
launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 4
lander=$(e2e_wait_window "Moon Lander")
sleep 0.5

# Level "Auto-Pilot" (first option of the Level frame), units "Metric".
e2e_click_tw "$lander" $((4440 + 240 + 300)) $((300 + 157))
e2e_click_tw "$lander" $((4440 + 1920 + 300)) $((1560 + 360 + 157))
# Start.
e2e_click_tw "$lander" $((4680 + 487)) $((5880 + 217))
sleep 1
e2e_shot "$E2E_BASE/lander-flight.png"

# A few steps of the flight are enough for the wiring (the whole 45 s flight is the
# window tests' business, on the fake clock). Stop ends it; Exit then closes.
sleep 1
e2e_click_tw "$lander" $((6840 + 487)) $((5880 + 217)) # Stop
sleep 0.5
e2e_window_gone "Moon Lander" && e2e_fail "Stop closed the Moon Lander window"
e2e_shot "$E2E_BASE/lander-stopped.png"

# Exit (idle now) closes the window; closing the launcher writes the settings.
e2e_click_tw "$lander" $((6840 + 487)) $((5880 + 217))
sleep 0.5
e2e_window_gone "Moon Lander" || e2e_fail "Exit did not close the Moon Lander window"
e2e_close "Quorvex, Version 4.0"
e2e_wait_exit 10
ini="$E2E_BASE/quorx4.ini"
[ -f "$ini" ] || e2e_fail "no settings file written"
# Line 3 holds landerUnits and landerLevel: Metric, Auto-Pilot.
line3=$(sed -n 3p "$ini" | tr -d ' \r')
[ "$line3" = "1,0" ] || e2e_fail "stored units and level are '$line3', not '1,0'"
echo "lander e2e: 1 passed, 0 failed"
