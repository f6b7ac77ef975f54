#!/usr/bin/env bash
# Moon Lander by ear and by keyboard, through the real accessibility bus: no focusable
# object without a name; a screen reader's Toggle on a level option changes the panel's
# level; a flight started from its access key is heard counting its time; left alone it
# crashes, and "Crash!!" stays on the screen after the crash sound until the next Start;
# Stop and Exit from their keys.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
# Line 3 holds landerUnits and landerLevel: Metric, Junior.
a11y_open "$1" 4 "Moon Lander" <(sed '3s/.*/1,3\r/' "${QX_DATA_DIR:?}/quorx4.ini")
lander=$A11Y_WINDOW
xdotool mousemove 0 0 # from here on only the keyboard and the screen reader

read_until "the level options are not read" "^radio button\|Junior\|"
read_until "the fuel gauge is not read at 100" "^progress bar\|Fuel\|100"
unnamed=$(probe unnamed)
[ -z "$unnamed" ] || e2e_fail "focusable objects without a name: $(tr '\n' ' ' <<<"$unnamed")"
probe act "Senior" Toggle
read_until "Toggle on Senior did not make it the level" "\|Senior Level(\||$)"
probe act "Junior" Toggle # every thruster, and no fuel used
read_until "Toggle on Junior did not make it the level" "\|Junior Level(\||$)"

# The crash text's place over the view (window pixels), and its light red letters.
crash=$(e2e_rect_tw 720 1200 2295 855)
red_in_crash() {
    local x y w h
    read -r x y w h <<<"$crash"
    import -window "$lander" "$E2E_BASE/now.png" &&
        convert "$E2E_BASE/now.png" -crop "${w}x${h}+${x}+${y}" -depth 8 txt:- | grep -c "#FF0000"
}

e2e_key "$lander" alt+s # Start
read_until "the flight's time is not heard going on" "^label\|Time [1-9][0-9]*\.[05] s$"
# Nothing pressed: the craft falls for some 20 s and crashes; Pause turns back into Start.
E2E_TIMEOUT=120 read_until "the flight did not end" "^push button\|Start\|"
e2e_sync "$lander"
e2e_shot "$E2E_BASE/lander-crashed.png"
[ "$(red_in_crash)" -gt 50 ] || e2e_fail "no \"Crash!!\" on the screen after the crash"

e2e_key "$lander" alt+s # Start again: the crash text goes
read_until "the second flight did not start" "^push button\|Pause\|"
e2e_sync "$lander"
[ "$(red_in_crash)" -eq 0 ] || e2e_fail "\"Crash!!\" is still up in the next flight"
e2e_key "$lander" alt+s # Stop
read_until "Stop did not end the flight" "^push button\|Start\|"
e2e_key "$lander" alt+x # Exit
e2e_wait_gone "Moon Lander"
echo "lander a11y e2e: 1 passed, 0 failed"
