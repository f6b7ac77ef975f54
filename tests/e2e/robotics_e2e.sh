#!/usr/bin/env bash
# Open Robotics from the launcher, switch to Inverse, click a point on the grid, move the
# arm there, print the grid and check the report; Exit then brings the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 7
robot=$(e2e_wait_window "Robotics")
sleep 0.5

e2e_click_tw "$robot" $((6240 + 1245 + 300)) $((120 + 270 + 135)) # optMode(1) Inverse
# The grid spans -11..11 over 6015 twips from (120, 840): the point (-5, 3).
e2e_click_tw "$robot" $((120 + 6015 * 6 / 22)) $((840 + 6015 * 8 / 22))
sleep 0.3
e2e_key "$robot" alt+m # Move
sleep 4                # 50 ms a step: the longest move of the default settings
e2e_shot "$E2E_BASE/robotics-moved.png"

e2e_key "$robot" alt+p
e2e_answer_box "Print Grid" Return # "Make sure printer is on-line and ready."
pdf=$(e2e_wait_file "Robotics*.pdf" 20)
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

e2e_click_tw "$robot" $((4800 + 547)) $((120 + 247)) # Exit
sleep 0.5
e2e_window_gone "Robotics" || e2e_fail "Exit did not close the Robotics window"
e2e_wait_window "Quorvex, Version 4.0" 5 >/dev/null
echo "robotics e2e: 1 passed, 0 failed"
