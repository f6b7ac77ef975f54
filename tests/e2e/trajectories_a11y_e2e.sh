#!/usr/bin/env bash
# Trajectories by keyboard and screen reader, through the real accessibility bus: the
# angle bar is read in the degrees shown (45, not 450) and one arrow press is heard as one
# degree more; a shot taken with its access key is read out as the result message. The
# window has no options or check boxes to Toggle.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_open "$1" 8 "Trajectories"
win=$A11Y_WINDOW
read_until "the Trajectories window is no frame named by its title" "^frame\|Trajectories$"
read_until "the Angle bar is not read in degrees" "^scroll bar\|Angle\|[0-9]+\|focusable$"
angle=$(grep -m1 "^scroll bar|Angle|" <<<"$all" | cut -d'|' -f3)
[ "$angle" -le 90 ] || e2e_fail "the Angle bar reads its position $angle"
read_until "no Take Shot button" "^push button\|Take Shot\|focusable$"
[ -z "$(probe unnamed)" ] || e2e_fail "focusable objects without a name: $(probe unnamed | sort -u | tr '\n' ' ')"

# Keys only: the window opens on the angle bar; Right is one degree, heard at once.
e2e_key "$win" Right
read_until "one Right on the Angle bar is not heard as one degree more" \
    "^scroll bar\|Angle\|$((angle + 1))\|focusable$"
read_until "the angle box does not show the new angle" "^label\|Angle, degrees $((angle + 1))\.0$"
e2e_key "$win" alt+t # Take Shot
read_until "the shot's result is not read out" "^label\|(A Hit!|Missed \.\.\.  Closest at X =)"
echo "trajectories a11y e2e: 1 passed, 0 failed"
