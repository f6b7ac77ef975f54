#!/usr/bin/env bash
# Open Pendulum from the launcher, start a run, stop it after a few ticks, print the
# plots and check the report that was written; Exit then brings the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

# A new base folder has no settings file: the program says so once.
launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 2
pend=$(e2e_wait_window "Pendulum")
sleep 0.5
e2e_shot "$E2E_BASE/pendulum-ready.png"

e2e_click_tw "$pend" $((240 + 727)) $((5880 + 247)) # Start
sleep 1.5 # a few ticks; the full 20 s run is the window tests' business
e2e_click_tw "$pend" $((5280 + 120 + 547)) $((5640 + 195 + 247)) # Stop
sleep 0.3
xdotool key --window "$pend" --clearmodifiers alt+p # Print Plots
e2e_wait_window "Print Plots" 5 >/dev/null
e2e_shot "$E2E_BASE/pendulum-print.png"
e2e_answer_box "Print Plots" Return # "Make sure printer is on-line and ready."

pdf=$(e2e_wait_file "Pendulum*.pdf" 20)
e2e_answer_box "Print Plots" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "Parameters:" <<<"$text" || e2e_fail "the report has no Parameters: section"
grep -Eq "[0-9]+\.[0-9]{2} Seconds" <<<"$text" || e2e_fail "the report does not show the run's time"
grep -q "^Pendulum" <<<"$text" || e2e_fail "the report's first line does not name Pendulum"

e2e_click_tw "$pend" $((5280 + 120 + 547)) $((5640 + 195 + 247)) # Exit
sleep 0.5
e2e_window_gone "Pendulum" || e2e_fail "Exit did not close the Pendulum window"
e2e_wait_window "Quorvex, Version 4.0" 5 >/dev/null
echo "pendulum e2e: 1 passed, 0 failed"
