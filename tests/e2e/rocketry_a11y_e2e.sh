#!/usr/bin/env bash
# Rocketry by keyboard and screen reader, through the real accessibility bus: the bars are
# read as their boxes show them (10.0 N, not 100), the parachute box and the unit options
# act on a screen reader's Toggle, and a short flight is set up and launched with keys
# alone until the launch button is read as Launch again.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_open "$1" 9 "Rocketry"
rocket=$A11Y_WINDOW
read_until "the Rocketry window is no frame named by its title" "^frame\|Rocketry$"
read_until "the Thrust bar is not read as the newtons shown" "^scroll bar\|Thrust \(N\)\|[0-9.]+\|focusable$"
grep -q "^scroll bar|Thrust (N)|100|" <<<"$all" && e2e_fail "the Thrust bar reads its position 100"
read_until "no 'Use Chute?' check box" "^check box\|Use Chute\?"
[ -z "$(probe unnamed)" ] || e2e_fail "focusable objects without a name: $(probe unnamed | sort -u | tr '\n' ' ')"

# Toggle on the options acts as a click: ounces, and the parachute off.
probe act "US Units" Toggle
read_until "Toggle on US Units did not show ounces" "^label\|Mass \(oz\)"
descent() { grep -m1 "^label|Descent Speed " <<<"$all"; }
before=$(descent)
probe act "Use Chute?" Toggle
descent_moved() { all=$(read_all) && [ "$(descent)" != "$before" ]; }
e2e_until "$E2E_TIMEOUT" "the descent speed still reads '$before'" descent_moved
probe act "Metric Units" Toggle
read_until "Toggle on Metric Units did not show grams" "^label\|Mass \(g\)"

# Keys only, from the launch button (a new unit gives it the focus): back to the thrust
# bar and to 2.0 N, the burn to 0.5 s and the mass to its most, then on to the launch
# button and Space; the flight of about 1.3 s ends on the pad.
e2e_key "$rocket" shift+Tab shift+Tab shift+Tab Home
read_until "Home on the Thrust bar is not heard as 2.0" "^scroll bar\|Thrust \(N\)\|2\|focusable$"
e2e_key "$rocket" Tab Home Tab End
read_until "Home on the Burn Time bar is not heard as 0.5" "^scroll bar\|Burn Time \(s\)\|0.5\|focusable$"
read_until "End on the Mass bar is not heard as 143" "^scroll bar\|Mass \(g\)\|143\|focusable$"
e2e_key "$rocket" Tab space
read_until "Space on the launch button did not start a flight" "^push button\|Stop the flight"
read_until "the rocket did not land (no Launch button again)" "^push button\|Launch\|focusable$"
echo "rocketry a11y e2e: 1 passed, 0 failed"
