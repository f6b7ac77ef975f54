#!/usr/bin/env bash
# Weather Watch as a screen reader meets it, through the real accessibility bus, driven
# by keys alone: the cell editor is named by its day and field and follows the cursor,
# a typed value is heard in its cell, nothing the keyboard reaches is nameless; Escape
# leaves the table for the file buttons, the table is saved through the file panel,
# Escape leaves the panel as Cancel does, and the plot page reads the summary.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
# The bus puts its socket in the runtime folder, by default the user's: one of its own.
a11y_start

e2e_start "$1" # a new base folder: the launcher first says it has no settings file
launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 5
ww=$(e2e_wait_active "Weather Watch, Current File: NEW")
xdotool mousemove 0 0 # from here on only the keyboard
read_until "the window is no frame named by its title" "^frame\|Weather Watch, Current File: NEW$"
read_until "the cell editor is not named 'Day 1 Date'" "^text\|Day 1 Date\|focusable$"
unnamed=$(probe unnamed)
[ -z "$unnamed" ] || e2e_fail "the keyboard reaches objects without a name: $(sort -u <<<"$unnamed")"

e2e_key "$ww" Tab # the cell editor moves on to High
read_until "the cell editor did not follow the cursor to 'Day 1 High'" "^text\|Day 1 High\|"
xdotool type "72"
read_until "the typed high is not heard in its cell" "^table cell\|Day 1 High 72(\|focusable)?$"
xdotool key Tab && xdotool type "55" && xdotool key Tab && xdotool type "0.1"
xdotool key Tab && xdotool type "29.8" && xdotool key Down
read_until "the cell editor did not follow Down to 'Day 2 Pressure'" "^text\|Day 2 Pressure\|"
xdotool type "30.2"
xdotool key shift+Tab shift+Tab shift+Tab && xdotool type "74"
read_until "the second day's high is not in its cell" "^table cell\|Day 2 High 74(\|focusable)?$"

# Escape leaves the table: New File has the keys, Tab Tab is Save File.
e2e_key "$ww" Escape Tab Tab space
read_until "Save File did not show the file panel" "^text\|File name\|"
xdotool type --delay 20 "kids"
xdotool key Return
ww=$(e2e_wait_window "Weather Watch, Current File: KIDS")
head -n 2 "$E2E_BASE/KIDS.wwd" | tr -d '\r' | tr '\n' ' ' |
    grep -q '^"","72","55","0.1","29.8","" "","74","","","30.2","" $' ||
    e2e_fail "KIDS.wwd begins $(head -n 2 "$E2E_BASE/KIDS.wwd")"

# Open File's panel, then Escape: the panel goes as Cancel would and the keys are the
# editor's again (it takes no typing while the panel shows).
e2e_key "$ww" Escape Tab space
e2e_key "$ww" Escape
xdotool type "1" # the editor is still on day 2's high
read_until "after Escape on the panel the editor did not take the typing" \
    "^table cell\|Day 2 High 741(\|focusable)?$"

e2e_key "$ww" ctrl+Tab # the plot page
read_until "the plot page does not read the highest high" \
    "^label\|Highest high temperature 741$"
grep -Eq "^label\|Temperature plot top [0-9]+$" <<<"$all" ||
    e2e_fail "the temperature plot's top is not read with its number"
e2e_key "$ww" alt+x # Exit: the 1 typed is not saved, so the question comes
e2e_answer_box "Exit Program" alt+y
e2e_wait_gone "Weather Watch, Current File: KIDS"
echo "weather accessibility e2e: 1 passed, 0 failed"
rm -rf /tmp/qx-a11y-$$.*
