#!/usr/bin/env bash
# Robotics as a screen reader meets it, through the real accessibility bus: the spin
# buttons read their values and follow them, the move rules are read in words, nothing
# the keyboard reaches is nameless, and Toggle on a mode chooses it. Then the main job by
# keys alone: Inverse mode, the end point set with the arrow keys on the grid, Move until
# the arm is there, a point out of reach refused (Escape closes the box), the report
# printed, Exit.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_open "$1" 7 "Robotics"
robot=$A11Y_WINDOW
read_until "the Robotics window is no frame named by its title" "^frame\|Robotics$"
read_until "the A1 spin button does not read its value" \
    "^spin button\|A1 shoulder angle -?[0-9]+\|focusable$"
for spoken in "Elbow: keep A2 greater than 0" "Elbow: keep A2 less than 0" \
    "A1 direction: counterclockwise" "A2 direction: clockwise" "Move order: A2 first"; do
    grep -q "^radio button|$spoken|" <<<"$all" || e2e_fail "no option is read as '$spoken'"
done
unnamed=$(probe unnamed)
[ -z "$unnamed" ] || e2e_fail "the keyboard reaches objects without a name: $unnamed"

# A value heard changing: the spin button and its box follow the arrow's press.
angle() { grep -m1 "^spin button|A1 shoulder angle " <<<"$all"; }
before=$(angle)
probe press "Increase A1 shoulder angle"
end=$((SECONDS + E2E_TIMEOUT))
until all=$(read_all) && after=$(angle) && [ "$after" != "$before" ]; do
    [ $SECONDS -lt $end ] || e2e_fail "the A1 spin button still reads '$before'"
    sleep 0.2
done
box=${after#spin button|}
grep -q "^label|${box%|focusable}$" <<<"$all" || e2e_fail "the A1 box does not read '${box%|focusable}'"

# Toggle on a mode chooses it: the frame below is titled Path, and back to Forward.
probe act "Path" Toggle
read_until "Toggle on Path did not choose the Path mode" "^panel\|Path$"
probe act "Forward" Toggle
read_until "Toggle on Forward did not leave the Path mode" "^panel\|Inverse$"

# By keys alone from here. The window opens with Help; Tab, Tab to the grid, Tab to
# the mode's option, Right for Inverse, Shift+Tab back to the grid, whose arrows move
# the desired point half a unit a press: from (5, 5) to (3, 6).
xdotool mousemove 0 0
e2e_key "$robot" Tab Tab Tab Right shift+Tab
e2e_key "$robot" Left Left Left Left Up Up
read_until "the grid's arrows did not move the desired point to (3, 6)" \
    "^label\|Desired Y 6\.0$"
grep -q "^label|Desired X 3.0$" <<<"$all" || e2e_fail "the desired X is not 3.0"
e2e_key "$robot" alt+m # Move; the button reads Stop until the arm is there
near() { # the tip (Tip X, Tip Y) within half a unit of ($1, $2), and the button reads Move
    local x y
    x=$(grep -m1 "^label|Tip X " <<<"$all" | sed 's/^label|Tip X //')
    y=$(grep -m1 "^label|Tip Y " <<<"$all" | sed 's/^label|Tip Y //')
    grep -q "^push button|Move|" <<<"$all" &&
        awk -v x="$x" -v y="$y" -v gx="$1" -v gy="$2" \
            'BEGIN { exit !((x - gx) ^ 2 + (y - gy) ^ 2 < 0.5 ^ 2) }'
}
end=$((SECONDS + E2E_TIMEOUT))
until all=$(read_all) && near 3 6; do
    [ $SECONDS -lt $end ] || e2e_fail "the arm did not reach (3, 6): $(grep '^label|Tip' <<<"$all")"
    sleep 0.2
done

# Up to (3, 9.5) is in reach, (3, 10) is not: refused with the box, which Escape closes.
# The grid still has the keys: Alt+M pressed Move without taking them.
e2e_key "$robot" Up Up Up Up Up Up Up
read_until "the desired point did not go up to 9.5" "^label\|Desired Y 9\.5$"
e2e_key "$robot" Up
e2e_answer_box "Invalid Parameters" Escape # "Robot arm cannot reach desired end point"
all=$(read_all)
grep -q "^label|Desired Y 9.5$" <<<"$all" || e2e_fail "the refused point moved the desired point"

e2e_key "$robot" alt+p
e2e_answer_box "Print Grid" Return # "Make sure printer is on-line and ready."
pdf=$(e2e_wait_file "Robotics*.pdf")
e2e_answer_box "Print Grid" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "^Inverse Mode:" <<<"$text" || e2e_fail "the report is not of Inverse mode"
grep -q "Desired Point: X = 3.0, Y = 9.5$" <<<"$text" ||
    e2e_fail "the report's desired point is not (3.0, 9.5)"

e2e_key "$robot" alt+x # Exit
e2e_wait_gone "Robotics"
echo "robotics accessibility e2e: 1 passed, 0 failed ($before -> $after)"
rm -rf /tmp/qx-a11y-$$.*
