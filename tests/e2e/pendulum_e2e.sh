#!/usr/bin/env bash
# Open Pendulum from the launcher, start a run, let it run out, print the plots and
# check the report that was written; Exit then brings the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

# A new base folder has no settings file: the program says so once.
launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 2
pend=$(e2e_wait_window "Pendulum")
sleep 0.5
e2e_shot "$E2E_BASE/pendulum-ready.png"

e2e_click_tw "$pend" $((240 + 727)) $((5880 + 247)) # Start
started=$SECONDS
# Print Plots only answers once the run has ended by itself (about 20 s).
until xdotool search --onlyvisible --name '^Print Plots$' >/dev/null 2>&1; do
    [ $((SECONDS - started)) -lt 40 ] || e2e_fail "the run did not end within 40 s"
    xdotool key --window "$pend" --clearmodifiers alt+p 2>/dev/null || true
    sleep 0.3
done
ran=$((SECONDS - started))
[ "$ran" -ge 19 ] || e2e_fail "the run ended after ${ran} s, before 20 simulated seconds"
e2e_shot "$E2E_BASE/pendulum-print.png"
e2e_answer_box "Print Plots" Return # "Make sure printer is on-line and ready."

pdf=$(e2e_wait_file "Pendulum*.pdf" 20)
e2e_answer_box "Print Plots" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "Parameters:" <<<"$text" || e2e_fail "the report has no Parameters: section"
grep -q "20.00 Seconds" <<<"$text" || e2e_fail "the report does not show 20.00 Seconds"
grep -q "^Pendulum" <<<"$text" || e2e_fail "the report's first line does not name Pendulum"

e2e_click_tw "$pend" $((5280 + 120 + 547)) $((5640 + 195 + 247)) # Exit
sleep 0.5
e2e_window_gone "Pendulum" || e2e_fail "Exit did not close the Pendulum window"
e2e_wait_window "Quorvex, Version 4.0" 5 >/dev/null
echo "pendulum e2e: 1 passed, 0 failed"
