#!/usr/bin/env bash
# Open Trajectories from the launcher, take a shot, save it as CSV from the grid's menu by
# keyboard and read it back, print the report and check the PDF's text; Exit then brings
# the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 8
win=$(e2e_wait_active "Trajectories")
message=$(e2e_rect_tw 1080 6240 6015 495) # lblMessage: hit, or where the shot came closest
e2e_look "$E2E_BASE/no-shot" "$win" $message

e2e_click_tw "$win" $((7320 + 787)) $((2280 + 247)) # Take Shot
e2e_wait_changed "the shot ended with no message" "$win" $message "$E2E_BASE/no-shot"
e2e_shot "$E2E_BASE/trajectories-shot.png"

# The grid's data menu by keyboard: Tab from Take Shot past Clear Grid and the marker to
# the grid, Shift+F10, then "Save Data as CSV" (the first entry: Down, then Return).
e2e_key "$win" Tab Tab Tab
e2e_menu_first "$win" shift+F10
csv=$(e2e_wait_file "Trajectories*.csv")
e2e_answer_box "Trajectories" Return # the box that names the file
head -n 1 "$csv" | grep -q "^shot,point,time (s),x (ft),y (ft),distance to marker (ft)"$'\r'"$" ||
    e2e_fail "the CSV file does not start with its header row"
tail -n 1 "$csv" | grep -Eq "^1,(hit|closest),[0-9]+\.[0-9]{2},[0-9]+,[0-9]+,[0-9]+\.[0-9]{2}"$'\r'"$" ||
    e2e_fail "the CSV file does not end with the shot's closest approach"

e2e_key "$win" alt+p
e2e_answer_box "Print Trajectories" Return # "Make sure printer is on-line and ready."
pdf=$(e2e_wait_file "Trajectories*.pdf")
e2e_answer_box "Print Trajectories" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "^Trajectories" <<<"$text" || e2e_fail "the report's first line does not name Trajectories"
grep -q "Current Angle =" <<<"$text" || e2e_fail "the report does not show the Current Angle"
grep -q "Mark y =" <<<"$text" || e2e_fail "the report does not show the marker"
if [ -n "${E2E_PDF_COPY:-}" ]; then cp "$pdf" "$E2E_PDF_COPY"; fi

e2e_key "$win" alt+x
e2e_wait_gone "Trajectories" # Exit closes the window
e2e_wait_window "Quorvex, Version 4.0" >/dev/null
echo "trajectories e2e: 1 passed, 0 failed"
