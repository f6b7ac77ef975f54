#!/usr/bin/env bash
# A Pendulum run driven from the keyboard alone: two values set on their spin buttons,
# Start, Stop after a few ticks, Print Plots, Reset, Exit; the printed report and the
# settings file show the values the keys set.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "${QX_DATA_DIR:?}/quorx4.ini" # Metric, 30 deg, 1000 g, 100 cm, 0.1

launcher=$(e2e_wait_active "Quorvex, Version 4.0" 60)
e2e_choose "$launcher" 2
pend=$(e2e_wait_active "Pendulum")
xdotool mousemove 0 0 # from here on only the keyboard
e2e_shot "$E2E_BASE/pendulum-ready.png"
time=$(e2e_rect_tw 4590 2085 3975 375)   # lblTime, "0.00 Seconds" before a run
print=$(e2e_rect_tw 2640 5880 1575 495) # cmdPrint, shown once a run stopped
e2e_look "$E2E_BASE/time-zero" "$pend" $time

# The two plots come first in the tab order, then the four spin buttons.
e2e_key "$pend" Tab Tab Up Up Up Up Up     # angle 30 -> 35
e2e_key "$pend" Tab Tab Down Down Down Down # length 100 -> 96 cm
e2e_key "$pend" alt+s                       # Start
# A few ticks, seen on the time read-out; the full 20 s run is the window tests' business.
e2e_wait_changed "Start did not start the run's time" "$pend" $time "$E2E_BASE/time-zero"
e2e_wait_changed "the run's time stopped after one tick" "$pend" $time
e2e_look "$E2E_BASE/running" "$pend" $print
e2e_key "$pend" alt+s # Stop (Exit reads Stop during a run)
e2e_wait_changed "Stop did not offer Print Plots" "$pend" $print "$E2E_BASE/running"
e2e_key "$pend" alt+p # Print Plots
e2e_answer_box "Print Plots" Return # "Make sure printer is on-line and ready."

pdf=$(e2e_wait_file "Pendulum*.pdf")
e2e_answer_box "Print Plots" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "^Pendulum" <<<"$text" || e2e_fail "the report's first line does not name Pendulum"
grep -q "Angle (deg) = 35" <<<"$text" || e2e_fail "the report does not show the angle set by keys"
grep -q "Length (cm) = 96" <<<"$text" || e2e_fail "the report does not show the length set by keys"
grep -Eq "0\.[1-9][0-9] Seconds|[1-9]\.[0-9]{2} Seconds" <<<"$text" ||
    e2e_fail "the report does not show a run's time"

e2e_key "$pend" alt+r # Reset
e2e_wait_same "Reset did not set the time back to 0.00 Seconds" "$pend" $time "$E2E_BASE/time-zero"
e2e_key "$pend" alt+x # Exit
e2e_wait_gone "Pendulum" # Exit closes the window
e2e_wait_window "Quorvex, Version 4.0" >/dev/null
e2e_close "Quorvex, Version 4.0"
e2e_wait_exit
# Line 5 holds pendMass, pendLength, pendFriction, pendAngle.
line5=$(sed -n 5p "$E2E_BASE/quorx4.ini" | tr -d ' \r')
[ "$line5" = "1000,96,0.1,35" ] || e2e_fail "stored pendulum values are '$line5'"
echo "pendulum e2e: 1 passed, 0 failed"
