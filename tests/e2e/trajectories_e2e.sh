#!/usr/bin/env bash
# Open Trajectories from the launcher, take a shot, print the report and check the
# PDF's text; Exit then brings the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 8
win=$(e2e_wait_window "Trajectories")
sleep 0.5

e2e_click_tw "$win" $((7320 + 787)) $((2280 + 247)) # Take Shot
sleep 1.5 # the shot's sounds
e2e_shot "$E2E_BASE/trajectories-shot.png"

e2e_key "$win" alt+p
e2e_answer_box "Print Trajectories" Return # "Make sure printer is on-line and ready."
pdf=$(e2e_wait_file "Trajectories*.pdf" 20)
e2e_answer_box "Print Trajectories" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "^Trajectories" <<<"$text" || e2e_fail "the report's first line does not name Trajectories"
grep -q "Current Angle =" <<<"$text" || e2e_fail "the report does not show the Current Angle"
grep -q "Mark y =" <<<"$text" || e2e_fail "the report does not show the marker"
if [ -n "${E2E_PDF_COPY:-}" ]; then cp "$pdf" "$E2E_PDF_COPY"; fi

e2e_key "$win" alt+x
sleep 0.5
e2e_window_gone "Trajectories" || e2e_fail "Exit did not close the Trajectories window"
e2e_wait_window "Quorvex, Version 4.0" 5 >/dev/null
echo "trajectories e2e: 1 passed, 0 failed"
