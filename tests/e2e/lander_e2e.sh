#!/usr/bin/env bash
# Open Moon Lander from the launcher, fly a flight at the Auto-Pilot level until it has
# landed, take a screenshot, and check that the level and units were stored at exit.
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

# The flight lasts about 45 s; Start reads "Start" again when it has landed, and the
# Level frame comes back. Wait for the screen to stop changing instead of guessing.
end=$((SECONDS + 120))
landed=0
while [ $SECONDS -lt $end ]; do
    sleep 2
    import -window "$lander" "$E2E_BASE/a.png" 2>/dev/null
    sleep 1.2
    import -window "$lander" "$E2E_BASE/b.png" 2>/dev/null
    if cmp -s "$E2E_BASE/a.png" "$E2E_BASE/b.png"; then
        landed=1
        break
    fi
done
[ "$landed" -eq 1 ] || e2e_fail "the flight did not end within 120 s"
e2e_shot "$E2E_BASE/lander-landed.png"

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
