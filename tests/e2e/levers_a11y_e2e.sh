#!/usr/bin/env bash
# Levers by keyboard and screen reader, through the real accessibility bus: the lesson's
# words are read from the picture ("mechanical advantage" is found), Space on Next Screen
# pages on and on, and on the bench the bars are read as the screen shows them (D Effort,
# not the bar's place) and a press of Right is heard. The window has no options or check
# boxes to Toggle.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_start

# The description a screen reader reads of the picture.
picture_words() { "$a11y_probe_path" describe "Lever picture" 2>/dev/null; }
picture_says() { picture_words | grep -Eq "$1"; }
words_until() { e2e_until "$E2E_TIMEOUT" "$1" picture_says "$2"; }

e2e_start "$1" "${QX_DATA_DIR:?}/quorx4.ini"
launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
e2e_choose "$launcher" 1
lev=$(e2e_wait_active "Levers")
read_until "the Levers window is no frame named by its title" "^frame\|Levers$"
read_until "no Learn About Levers button" "^push button\|Learn About Levers\|focusable$"

probe press "Learn About Levers"
words_until "the first lesson screen is not read from the picture" "^Screen 1 of 7: .*mechanical advantage"
[ -z "$(probe unnamed)" ] || e2e_fail "focusable objects without a name: $(probe unnamed | sort -u | tr '\n' ' ')"
# Keys only: the lesson starts on Next Screen, and the focus stays there.
e2e_key "$lev" space
words_until "Space on Next Screen did not page on" "^Screen 2 of 7: "
e2e_key "$lev" space
words_until "a second Space on Next Screen did not page on" "^Screen 3 of 7: Mechanical advantage is defined"
probe press "Stop"

probe press "Work With Levers"
read_until "the Move Effort bar is not read as D Effort" "^scroll bar\|Move Effort\|[0-9.]+\|focusable$"
effort=$(grep -m1 "^scroll bar|Move Effort|" <<<"$all" | cut -d'|' -f3)
dlabel=$(grep -m1 "^label|D Effort " <<<"$all" | sed 's/^label|D Effort //')
awk -v a="$effort" -v b="$dlabel" 'BEGIN { exit !(a + 0 == b + 0) }' ||
    e2e_fail "Move Effort reads $effort, the screen's D Effort $dlabel"
# The bench starts on Change Load: Right is heard as one more.
load=$(grep -m1 "^scroll bar|Change Load|" <<<"$all" | cut -d'|' -f3)
e2e_key "$lev" Right
read_until "Right on Change Load is not heard" "^scroll bar\|Change Load\|$((load + 1))\|focusable$"
words_until "the bench is not told from the picture" "Class Lever, the beam is level$"
echo "levers a11y e2e: 1 passed, 0 failed"
