#!/usr/bin/env bash
# What a screen reader reads of the Probability window, through the real accessibility
# bus: no unnamed tab stop, the page tabs and the toothpick read-outs with their numbers,
# the counts heard changing as toothpicks drop (Alt+D), a page tab chosen through the
# bus, and the coin table's total heard growing after Flip Coins is pressed through it.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_open "$1" 10 "Probability"
win=$A11Y_WINDOW
read_until "the page tabs are no tab stop read by the page shown" "^page tab list\|Toothpicks\|focusable$"
read_until "Dropped (D) is not read with its count" "^label\|Dropped \(D\) 0$"
read_until "Crossed (C) is not read with its count" "^label\|Crossed \(C\) 0$"
read_until "the Drop How Many? bar is not read with its value" "^scroll bar\|Drop How Many\?\|[0-9]+\|focusable$"
unnamed=$(probe unnamed)
[ -z "$unnamed" ] || e2e_fail "focusable objects without a name: $unnamed"

# By keyboard: Drop. The counts are heard as they change.
e2e_key "$win" alt+d
read_until "Dropped (D) was not heard changing" "^label\|Dropped \(D\) [1-9][0-9]*$"
read_until "2D/C was not heard with a number" "^label\|2D/C = [0-9]"
dropped=$(grep -m1 "^label|Dropped (D) " <<<"$all")

# Through the bus: the Coins page tab, then Flip Coins.
probe act "Coins" Press
read_until "the Coins page tab did not show the Coins page" "^label\|How Many Coins\? [1-5]$"
probe press "Flip Coins"
read_until "no flip was heard in the coin table" "Table of heads, Totals For [1-9][0-9]* Flips"
flips() { grep -Eom1 "Totals For [0-9]+ Flips" <<<"$all"; }
first=$(flips)
# The run goes on in the program's own time: read until the total moved.
end=$((SECONDS + E2E_TIMEOUT))
until all=$(read_all) && now=$(flips) && [ "$now" != "$first" ]; do
    [ $SECONDS -lt $end ] || e2e_fail "the coin table still reads '$first'"
    sleep 0.2
done
# Pause by its own access key, Alt+A; Alt+P stays Print's.
e2e_key "$win" alt+a
read_until "Pause did not bring Flip Coins back" "^push button\|Flip Coins"

e2e_close "Probability"
e2e_wait_gone "Probability"
echo "probability accessibility e2e: 1 passed, 0 failed ($dropped; $first -> $now)"
