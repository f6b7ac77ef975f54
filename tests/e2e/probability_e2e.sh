#!/usr/bin/env bash
# Open Probability from the launcher, then by keyboard alone: go to the Coins page, flip
# coins for a moment, pause, print the coin report, and read the PDF it leaves in the
# base folder.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

# No settings file in a new folder: the program says so once.
launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 10
win=$(e2e_wait_active "Probability")
e2e_shot "$E2E_BASE/probability-open.png"
totals="405 40 220 18" # "Totals For 0 Flips" above the Coins table (window pixels)
print="516 360 85 33"  # Print, disabled while the coins flip

# The window opens on Toothpicks, the last page: the next one round is Coins.
e2e_look "$E2E_BASE/toothpicks" "$win" $totals
e2e_key "$win" ctrl+Tab
e2e_wait_changed "Ctrl+Tab did not show the Coins page" "$win" $totals "$E2E_BASE/toothpicks"
e2e_look "$E2E_BASE/no-flips" "$win" $totals
e2e_key "$win" alt+f
# Ten flips a second: the totals' title counts them. While the run goes, Alt+A is Pause
# (Alt+P stays Print's, disabled while the coins flip).
e2e_wait_changed "Flip Coins counted no flip" "$win" $totals "$E2E_BASE/no-flips"
e2e_look "$E2E_BASE/flipping" "$win" $print
e2e_key "$win" alt+a
e2e_wait_changed "Pause did not make Print available" "$win" $print "$E2E_BASE/flipping"
e2e_shot "$E2E_BASE/probability-coins.png"
e2e_key "$win" alt+p
e2e_answer_box "Print Coins Results" Return
pdf=$(e2e_wait_file "*.pdf")
# The box telling where the PDF went.
e2e_answer_box "Print Coins Results" Return

text=$(pdftotext -layout "$pdf" - 2>/dev/null)
echo "$text" | grep -q "^Probability" || e2e_fail "the report does not begin with Probability"
echo "$text" | grep -q "COINS:" || e2e_fail "no COINS: section"
summary=$(echo "$text" | grep "Flipped")
[ -n "$summary" ] || e2e_fail "no Flipped line in the report"
echo "$summary" | grep -Eq "Flipped [1-5] Coins, +[0-9]+ Times" || e2e_fail "summary reads '$summary'"
echo "$summary" | grep -Eq " 0 Times" && e2e_fail "no flips were counted: '$summary'"
echo "$text" | grep -q "Number of Heads" || e2e_fail "no table titles"

e2e_close "Probability"
e2e_wait_gone "Probability" # the close box closes the window
echo "probability e2e: 1 passed, 0 failed"
