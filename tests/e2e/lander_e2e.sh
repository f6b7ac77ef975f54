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

launcher=$(e2e_wait_active "Quorvex, Version 4.0" 60)
e2e_choose "$launcher" 4
lander=$(e2e_wait_active "Moon Lander")
xdotool mousemove 0 0 # from here on only the keyboard: the pointer out of the way
clock=$(e2e_rect_tw 5520 2820 1095 315)  # lblTime, the flight's time read-out
start=$(e2e_rect_tw 4680 5880 975 435)   # btnStart: Start, Pause, Resume
exit=$(e2e_rect_tw 6840 5880 975 435)    # cmdExit: Exit, or Stop during a flight
panel=$(e2e_rect_tw 4440 120 3615 2295)  # the trajectory plot in a flight, else the options
e2e_look "$E2E_BASE/ready" "$lander" $exit

# Start (Alt+S clicks it a moment later); once it has, Exit reads Stop and the thrusters
# take their keys: two bursts of the left thruster and one of the main engine.
e2e_key "$lander" alt+s
e2e_wait_changed "Start did not start a flight" "$lander" $exit "$E2E_BASE/ready"
e2e_key "$lander" Left Left Up
# Two steps of the time read-out: the second comes after the keys were taken however
# late the first one was; the whole flight is the window tests' business.
e2e_wait_changed "the flight took no step" "$lander" $clock
e2e_wait_changed "the flight took no second step" "$lander" $clock
e2e_look "$E2E_BASE/flying" "$lander" $start
e2e_key "$lander" alt+p # Pause
e2e_wait_changed "Pause was not pressed" "$lander" $start "$E2E_BASE/flying"
e2e_shot "$E2E_BASE/lander-paused.png"
# Start/Pause has the focus; the trajectory plot is the control before it (the thrusters
# between them are off while paused). The menu's first entry is "Save Data as CSV".
e2e_menu_first "$lander" shift+Tab shift+F10
csv=$(e2e_wait_file "Moon Lander*.csv")
# The box that says where the data went shares the window's title.
e2e_answer_box "Moon Lander" Return
head -n 1 "$csv" | grep -q "^time (s),altitude (m),position (m),altitude speed (m/s),position speed (m/s),fuel (%)" ||
    e2e_fail "the CSV header is '$(head -n 1 "$csv")'"
rows=$(($(wc -l <"$csv") - 1))
[ "$rows" -ge 2 ] || e2e_fail "the CSV holds $rows rows, not the start and a step or more"
# Two left bursts push the craft right at 0.8 m/s; the main engine had it rising.
last=$(tail -n 1 "$csv" | tr -d '\r')
[ "$(cut -d, -f5 <<<"$last")" = "0.8" ] || e2e_fail "position speed after two Left presses: $last"
cut -d, -f4 "$csv" | tail -n +3 | grep -q '^[0-9]' ||
    e2e_fail "the Up press never had the craft rising: $(cut -d, -f4 "$csv" | tr '\r\n' '  ')"

e2e_sync "$lander" # drawn again where the menu and the box were
e2e_look "$E2E_BASE/paused" "$lander" $panel
e2e_key "$lander" alt+s # Stop (Exit reads Stop during a flight)
e2e_wait_changed "Stop did not bring the options back" "$lander" $panel "$E2E_BASE/paused"
e2e_window_gone "Moon Lander" && e2e_fail "Stop closed the Moon Lander window"
e2e_key "$lander" alt+x # Exit
e2e_wait_gone "Moon Lander" # Exit closes the window
e2e_close "Quorvex, Version 4.0"
e2e_wait_exit
line3=$(sed -n 3p "$E2E_BASE/quorx4.ini" | tr -d ' \r')
[ "$line3" = "1,3" ] || e2e_fail "stored units and level are '$line3', not '1,3'"
echo "lander e2e: 1 passed, 0 failed"
