#!/usr/bin/env bash
# Open Rocketry from the launcher, set a short flight with the keyboard on the bars,
# launch, wait for touchdown, print the launch report and check its text, save the profile
# as CSV from a plot's menu by keyboard and read it back; Exit then brings the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 9
rocket=$(e2e_wait_active "Rocketry")
print=$(e2e_rect_tw $((6480 + 120)) $((120 + 840)) 1095 495) # cmdPrint, offered after touchdown
exit=$(e2e_rect_tw $((7800 + 300)) $((5400 + 780)) 1095 495) # cmdExit, disabled in flight

# The bars sit in SSPanel1 (2280, 120): a click gives a bar the focus, then Home / End.
bar_y=$((120 + 720 + 127))
e2e_click_tw "$rocket" $((2280 + 240 + 487)) $bar_y # hsbThrust
e2e_key "$rocket" Home                              # 2.0 N
e2e_click_tw "$rocket" $((2280 + 1560 + 487)) $bar_y # hsbBurn
e2e_key "$rocket" Home                               # 0.5 s
e2e_click_tw "$rocket" $((2280 + 2880 + 487)) $bar_y # hsbWeight
e2e_key "$rocket" End                                # 143 g: a flight of about 1.3 s
e2e_look "$E2E_BASE/print-idle" "$rocket" $print
e2e_look "$E2E_BASE/exit-idle" "$rocket" $exit

e2e_click_tw "$rocket" $((6480 + 360 + 307)) $((120 + 120 + 307)) # cmdLaunch
e2e_wait_changed "Launch did not start a flight" "$rocket" $exit "$E2E_BASE/exit-idle"
e2e_shot "$E2E_BASE/rocketry-flying.png"
e2e_wait_changed "the rocket did not touch down (no Print offered)" "$rocket" $print "$E2E_BASE/print-idle"
e2e_key "$rocket" alt+p
e2e_answer_box "Print Launch Results" Return # "Make sure printer is on-line and ready."
pdf=$(e2e_wait_file "Rocketry*.pdf")
e2e_answer_box "Print Launch Results" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "^Rocketry" <<<"$text" || e2e_fail "the report's first line does not name Rocketry"
grep -q "^Thrust = 2.0 newtons$" <<<"$text" || e2e_fail "the report does not show the 2 N thrust"
grep -q "^Mass = 143.0 grams$" <<<"$text" || e2e_fail "the report does not show the 143 g mass"
grep -Eq "^Flight Time = +[0-9]+\.[0-9] seconds$" <<<"$text" ||
    e2e_fail "the report has no Flight Time = line"
grep -Eq "^Maximum Altitude = +[0-9]+ meters - Reached at +[0-9]+\.[0-9] seconds$" <<<"$text" ||
    e2e_fail "the report has no Maximum Altitude = line"

# The data menu by keyboard: Tab from the launch button past Print, the chute box and the
# unit chosen to the altitude plot, Shift+F10, then "Save Data as CSV".
e2e_key "$rocket" Tab Tab Tab Tab
e2e_menu_first "$rocket" shift+F10
csv=$(e2e_wait_file "Rocketry*.csv")
e2e_answer_box "Rocketry" Return # the box that names the file
head -n 1 "$csv" | grep -q "^time (s),altitude (m),speed (m/s),net force (N)"$'\r'"$" ||
    e2e_fail "the CSV file does not start with its header row"
tail -n 1 "$csv" | grep -Eq "^[0-9]+\.[0-9]{3},0\.00,-[0-9]+\.[0-9]{2},0\.000"$'\r'"$" ||
    e2e_fail "the CSV file does not end at touchdown"

e2e_click_tw "$rocket" $((7800 + 300 + 547)) $((5400 + 780 + 247)) # cmdExit
e2e_wait_gone "Rocketry" # Exit closes the window
e2e_wait_window "Quorvex, Version 4.0" >/dev/null
echo "rocketry e2e: 1 passed, 0 failed"
