#!/usr/bin/env bash
# Open Trajectories from the launcher, take a shot, save it as CSV from the grid's menu by
# keyboard and read it back, print the report and check the PDF's text; Exit then brings
# the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 8
win=$(e2e_wait_window "Trajectories")
sleep 0.5

e2e_click_tw "$win" $((7320 + 787)) $((2280 + 247)) # Take Shot
sleep 1.5 # the shot's sounds
e2e_shot "$E2E_BASE/trajectories-shot.png"

# The grid's data menu by keyboard: Tab from Take Shot past Clear Grid and the marker to
# the grid, Shift+F10, then "Save Data as CSV" (the first entry).
e2e_key "$win" Tab Tab Tab
e2e_key "$win" shift+F10
sleep 0.5 # the menu's own loop starts
# Under this window manager the menu drops the first key it gets (as in the Robotics
# test): Down is that key, and Return then chooses the first entry.
xdotool key --clearmodifiers Down Return
csv=$(e2e_wait_file "Trajectories*.csv" 10)
sleep 0.3
xdotool key --clearmodifiers Return # the box that names the file has the focus
head -n 1 "$csv" | grep -q "^shot,point,time (s),x (ft),y (ft),distance to marker (ft)"$'\r'"$" ||
    e2e_fail "the CSV file does not start with its header row"
tail -n 1 "$csv" | grep -Eq "^1,(hit|closest),[0-9]+\.[0-9]{2},[0-9]+,[0-9]+,[0-9]+\.[0-9]{2}"$'\r'"$" ||
    e2e_fail "the CSV file does not end with the shot's closest approach"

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
