#!/usr/bin/env bash
# Open Weather Watch from the launcher, type two days, save them as mydata, leave and
# open the window again, open the file, and print the table and the plots; both PDFs
# must read back with the data typed.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 5
ww=$(e2e_wait_active "Weather Watch, Current File: NEW")
panel="120 100 240 30" # the file panel's title and name box over the table (window pixels)
page="20 40 440 290"   # the table, or the plots on the other page
e2e_activate "$ww" # the cell editor has the keys
xdotool type --delay 20 "May 1"
xdotool key Tab && xdotool type "72" && xdotool key Tab && xdotool type "55"
xdotool key Tab && xdotool type "0.1" && xdotool key Tab && xdotool type "29.8"
xdotool key Tab && xdotool type --delay 20 "sunny, warm" && xdotool key Return
xdotool type --delay 20 "May 2"
xdotool key Tab && xdotool type "74" && xdotool key Tab && xdotool type "57"
xdotool key Tab && xdotool type "0" && xdotool key Tab && xdotool type "30.2"
xdotool key Return
# Keys and clicks are handled in the order sent: the rows are in before Save is clicked.
e2e_shot "$E2E_BASE/weather-typed.png"

e2e_look "$E2E_BASE/table" "$ww" $panel
e2e_click_tw "$ww" $((7680 + 367)) $((2760 + 367)) # Save File
e2e_wait_changed "Save File did not show the file panel" "$ww" $panel "$E2E_BASE/table"
xdotool type --delay 20 "mydata"
xdotool key Return
ww=$(e2e_wait_window "Weather Watch, Current File: MYDATA")
[ -s "$E2E_BASE/MYDATA.wwd" ] || e2e_fail "MYDATA.wwd was not written"
lines=$(wc -l <"$E2E_BASE/MYDATA.wwd")
[ "$lines" -eq 60 ] || e2e_fail "MYDATA.wwd has $lines lines, not 60"
head -n 1 "$E2E_BASE/MYDATA.wwd" | grep -q '^"May 1","72","55","0.1","29.8","sunny, warm"' ||
    e2e_fail "the first line of MYDATA.wwd is $(head -n 1 "$E2E_BASE/MYDATA.wwd")"

e2e_click_tw "$ww" $((1575 + 607)) $((5640 + 247)) # Exit: saved, so no question
e2e_wait_gone "Weather Watch, Current File: MYDATA" # Exit closes the window

e2e_choose "$launcher" 5
ww=$(e2e_wait_active "Weather Watch, Current File: NEW")
e2e_look "$E2E_BASE/table" "$ww" $panel
e2e_click_tw "$ww" $((7680 + 367)) $((1620 + 367)) # Open File
e2e_wait_changed "Open File did not show the file panel" "$ww" $panel "$E2E_BASE/table"
xdotool type --delay 20 "MYDATA"
xdotool key Return
ww=$(e2e_wait_window "Weather Watch, Current File: MYDATA")

e2e_click_tw "$ww" $((7680 + 367)) $((3900 + 367)) # Print File
e2e_answer_box "Print File" Return # "Make sure printer is on-line and ready."
table=$(e2e_wait_file "Weather*Data*.pdf")
e2e_answer_box "Print File" Return # where the PDF went
text=$(pdftotext -layout "$table" - 2>/dev/null) || e2e_fail "pdftotext could not read $table"
grep -q "^ *Weather Watch" <<<"$text" || e2e_fail "the table report does not begin with Weather Watch"
grep -q "File: MYDATA, Page 3" <<<"$text" || e2e_fail "the table report has no page 3 of MYDATA"
grep -q "sunny, warm" <<<"$text" || e2e_fail "the table report lacks day 1's comment"
grep -q "29.80" <<<"$text" || e2e_fail "the table report lacks day 1's pressure"

e2e_sync "$ww" # drawn again where the boxes were
e2e_look "$E2E_BASE/table" "$ww" $page
e2e_key "$ww" ctrl+Tab # the plot page
e2e_wait_changed "Ctrl+Tab did not show the plots" "$ww" $page "$E2E_BASE/table"
e2e_shot "$E2E_BASE/weather-plots.png"
e2e_click_tw "$ww" $((6600 + 367)) $((5040 + 367)) # Print Plots
e2e_answer_box "Print Plots" Return
plots=$(e2e_wait_file "Weather*Plots*.pdf")
e2e_answer_box "Print Plots" Return
text=$(pdftotext -layout "$plots" - 2>/dev/null) || e2e_fail "pdftotext could not read $plots"
grep -q "Temperatures:" <<<"$text" || e2e_fail "the plot report has no Temperatures: section"
grep -q "High *= 74" <<<"$text" || e2e_fail "the plot report lacks the highest high, 74"
grep -q "High *= 30.20" <<<"$text" || e2e_fail "the plot report lacks the highest pressure"

e2e_click_tw "$ww" $((7920 + 607)) $((5775 + 247)) # Exit on the plot page
e2e_wait_gone "Weather Watch, Current File: MYDATA" # Exit closes the window
echo "weather e2e: 1 passed, 0 failed"
