#!/usr/bin/env bash
# Open Levers from the launcher, work with the lever, apply an effort for a moment, print
# the lever and check the report that was written; Stop brings the topic menu back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 1
lev=$(e2e_wait_active "Levers")
corner="4 4 60 60" # the window's top left: grey under the topic menu, the bench's black sky
load="355 95 45 30" # inside the load as the bench first shows it, until the lever turns

# The window is 40 x 25 characters of its font over a 320 x 200 unit space; controls
# are placed in those units, so positions follow the client size.
eval "$(xdotool getwindowgeometry --shell "$lev")"
W=$WIDTH H=$HEIGHT
ux() { echo $(( ($1 * W * 2 + 319) / (319 * 2) )); }
uy() { echo $(( ($1 * H * 2 + 199) / (199 * 2) )); }
px() { echo $(( ($1 + 7) / 15 )); }
click() {
    e2e_activate "$lev"
    xdotool mousemove --window "$lev" "$1" "$2" click 1
}

# "Work With Levers" in the centred topic frame.
e2e_look "$E2E_BASE/menu" "$lev" $corner
click $(( (W - $(px 3735)) / 2 + $(px $((360 + 1507))) )) $(( (H - $(px 3375)) / 2 + $(px $((1440 + 307))) ))
e2e_wait_changed "Work With Levers did not show the bench" "$lev" $corner "$E2E_BASE/menu"
e2e_shot "$E2E_BASE/levers-bench.png"
e2e_look "$E2E_BASE/at-rest" "$lev" $load

# "Apply Effort", centred below the change frames.
values_right=$(( $(ux 8) + $(px 2535) ))
m=$(ux $(( 160 + values_right * 319 / W / 2 )))
click "$m" $(( $(uy 112) + 2 * $(px 735) + $(uy 2) + $(px 495) / 2 ))
e2e_wait_changed "the effort did not move the lever" "$lev" $load "$E2E_BASE/at-rest"
e2e_shot "$E2E_BASE/levers-apply.png"

# Print Lever, the first tool button of the bench row.
side=$(px 615)
click $(( W / 2 - 3 * side / 2 + side / 2 )) $(( $(uy 180) + side / 2 ))
e2e_answer_box "Print Lever" Return # "Make sure printer is on-line and ready."
pdf=$(e2e_wait_file "Levers*.pdf")
e2e_answer_box "Print Lever" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "^Levers" <<<"$text" || e2e_fail "the report's first line does not name Levers"
grep -q "Class Lever - Load =" <<<"$text" || e2e_fail "the report has no class and load line"

# Stop: back to the topic menu.
click $(( W / 2 - 3 * side / 2 + 2 * side + side / 2 )) $(( $(uy 180) + side / 2 ))
e2e_wait_same "Stop did not bring the topic menu back" "$lev" $corner "$E2E_BASE/menu"
e2e_shot "$E2E_BASE/levers-menu.png"
echo "levers e2e: 1 passed, 0 failed"
