#!/usr/bin/env bash
# A Moon Lander flight flown from the keyboard alone: Start, the Left and Up thrusters on
# their arrow keys, Pause, the flight so far saved as CSV from the trajectory plot's menu
# (Shift+F10), Stop, Exit; the CSV shows the bursts, and the stored settings are kept.
source "$(dirname "$0")/lib.sh"
seed=$(mktemp)
# Line 3 holds landerUnits and landerLevel: Metric, Junior (every thruster, free fuel).
sed '3s/.*/1,3\r/' "${QX_DATA_DIR:?}/quorx4.ini" >"$seed"
e2e_start "$1" "$seed"
rm -f "$seed"

launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
sleep 0.5
e2e_choose "$launcher" 4
lander=$(e2e_wait_window "Moon Lander")
xdotool mousemove 0 0 # from here on only the keyboard: the pointer out of the way
sleep 0.5

# Start (Alt+S clicks it a moment later), then two bursts of the left thruster and one of
# the main engine before the first step.
e2e_key "$lander" alt+s
e2e_key "$lander" Left Left Up
sleep 1.2 # two steps or so; the whole flight is the window tests' business
e2e_key "$lander" alt+p # Pause
e2e_shot "$E2E_BASE/lander-paused.png"
# Start/Pause has the focus; the trajectory plot is the control before it.
e2e_key "$lander" shift+Tab shift+F10
sleep 0.3
# The menu has the keyboard: Down to its first entry, "Save Data as CSV".
xdotool key --clearmodifiers Down Return
csv=$(e2e_wait_file "Moon Lander*.csv" 10)
# The box that says where the data went shares the window's title and has the focus.
sleep 0.5
xdotool key --clearmodifiers Return
head -n 1 "$csv" | grep -q "^time (s),altitude (m),position (m),altitude speed (m/s),position speed (m/s),fuel (%)" ||
    e2e_fail "the CSV header is '$(head -n 1 "$csv")'"
rows=$(($(wc -l <"$csv") - 1))
[ "$rows" -ge 2 ] || e2e_fail "the CSV holds $rows rows, not the start and a step or more"
# Two left bursts push the craft right at 0.8 m/s; the main engine had it rising.
last=$(tail -n 1 "$csv" | tr -d '\r')
[ "$(cut -d, -f5 <<<"$last")" = "0.8" ] || e2e_fail "position speed after two Left presses: $last"
cut -d, -f4 "$csv" | tail -n +3 | grep -q '^[0-9]' ||
    e2e_fail "the Up press never had the craft rising: $(cut -d, -f4 "$csv" | tr '\r\n' '  ')"

e2e_key "$lander" alt+s # Stop (Exit reads Stop during a flight)
sleep 0.3
e2e_window_gone "Moon Lander" && e2e_fail "Stop closed the Moon Lander window"
e2e_key "$lander" alt+x # Exit
sleep 0.5
e2e_window_gone "Moon Lander" || e2e_fail "Exit did not close the Moon Lander window"
e2e_close "Quorvex, Version 4.0"
e2e_wait_exit 10
line3=$(sed -n 3p "$E2E_BASE/quorx4.ini" | tr -d ' \r')
[ "$line3" = "1,3" ] || e2e_fail "stored units and level are '$line3', not '1,3'"
echo "lander e2e: 1 passed, 0 failed"
