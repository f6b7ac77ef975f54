#!/usr/bin/env bash
# Open Robotics from the launcher, switch to Inverse, click a point on the grid, move the
# arm there, print the grid and check the report, save the path through the grid's menu
# opened from the keyboard; Exit then brings the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 7
robot=$(e2e_wait_active "Robotics")
move="424 427 89 25" # cmdMove (window pixels): Move, and Stop while the arm moves

e2e_click_tw "$robot" $((6240 + 1245 + 300)) $((120 + 270 + 135)) # optMode(1) Inverse
# The grid spans -11..11 over 6015 twips from (120, 840): the point (-5, 3).
e2e_click_tw "$robot" $((120 + 6015 * 6 / 22)) $((840 + 6015 * 8 / 22))
e2e_look "$E2E_BASE/move" "$robot" $move
e2e_key "$robot" alt+m # Move: the button reads Stop until the arm is there
e2e_wait_changed "Move was not pressed" "$robot" $move "$E2E_BASE/move"
e2e_wait_same "the arm did not finish its move" "$robot" $move "$E2E_BASE/move"
e2e_shot "$E2E_BASE/robotics-moved.png"

e2e_key "$robot" alt+p
e2e_answer_box "Print Grid" Return # "Make sure printer is on-line and ready."
pdf=$(e2e_wait_file "Robotics*.pdf")
e2e_answer_box "Print Grid" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "^Robotics" <<<"$text" || e2e_fail "the report's first line does not name Robotics"
grep -q "^Inverse Mode:" <<<"$text" || e2e_fail "the report is not of Inverse mode"
# A pixel of the grid is about 0.05 grid units: the click lands within a tenth.
grep -Eq "Desired Point: X = -(4.9|5.0|5.1), Y = (2.9|3.0|3.1)$" <<<"$text" ||
    e2e_fail "the clicked point is not the desired point"
position=$(grep -o "Arm Position: X =[-0-9.]*, Y =[-0-9.]*" <<<"$text") ||
    e2e_fail "the report has no Arm Position: X = line"
x=$(sed 's/.*X =\([-0-9.]*\),.*/\1/' <<<"$position")
y=$(sed 's/.*Y =\([-0-9.]*\)$/\1/' <<<"$position")
awk -v x="$x" -v y="$y" 'BEGIN { exit !((x + 5) ^ 2 + (y - 3) ^ 2 < 0.5 ^ 2) }' ||
    e2e_fail "the arm ended at ($x, $y), not at the clicked point (-5, 3)"

# The same point again gives the grid the focus and changes nothing; Shift+F10 opens its
# menu, whose first entry saves the path.
e2e_click_tw "$robot" $((120 + 6015 * 6 / 22)) $((840 + 6015 * 8 / 22))
e2e_menu_first "$robot" shift+F10
csv=$(e2e_wait_file "Robotics*.csv")
e2e_answer_box "Robotics" Return # where the CSV went
head -n 1 "$csv" | grep -q $'^point,A1 (deg),A2 (deg),X (grid units),Y (grid units)\r$' ||
    e2e_fail "the CSV's header is not the path's"
last=$(tail -n 1 "$csv" | tr -d '\r')
awk -F, -v row="$last" 'BEGIN { split(row, f, ","); exit !((f[4] + 5) ^ 2 + (f[5] - 3) ^ 2 < 0.5 ^ 2) }' ||
    e2e_fail "the CSV's last point ($last) is not where the arm stopped"
[ "$(wc -l <"$csv")" -gt 2 ] || e2e_fail "the CSV holds no path"

e2e_click_tw "$robot" $((4800 + 547)) $((120 + 247)) # Exit
e2e_wait_gone "Robotics" # Exit closes the window
e2e_wait_window "Quorvex, Version 4.0" >/dev/null
echo "robotics e2e: 1 passed, 0 failed"
