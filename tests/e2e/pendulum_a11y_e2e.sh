#!/usr/bin/env bash
# Pendulum as a screen reader meets it, through the real accessibility bus: the value
# boxes and spin buttons read their values, nothing the keyboard reaches is nameless,
# Toggle on a unit changes the captions and values, a run's time is heard going on, and
# Exit is heard as Stop during the run. (pendulum_e2e.sh runs it by keys alone.)
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
# The bus puts its socket in the runtime folder, by default the user's: one of its own.
a11y_open "$1" 2 "Pendulum" # the shipped settings: Metric, 30 deg, 1000 g, 100 cm, 0.1
read_until "the mass box does not read 'Mass (g) 1000'" "^label\|Mass \(g\) 1000$"
grep -q "^spin button|Mass 1000|focusable$" <<<"$all" ||
    e2e_fail "the mass spin button does not read 'Mass 1000'"
unnamed=$(probe unnamed)
[ -z "$unnamed" ] || e2e_fail "the keyboard reaches objects without a name: $unnamed"

probe act "US (English)" Toggle
read_until "Toggle on US (English) did not show the mass in ounces" "^label\|Mass \(oz\) 35$"
grep -q "^spin button|Mass 35|focusable$" <<<"$all" ||
    e2e_fail "the mass spin button does not follow the unit: $(grep '^spin button|Mass' <<<"$all")"
grep -q "^label|Length (in) 39.5$" <<<"$all" || e2e_fail "the length box is not in inches"

probe press "Start"
read_until "Exit is not heard as Stop during the run" "^push button\|Stop\|"
read_until "the run's time is not heard going on" "^label\|([1-9][0-9]*\.[0-9]+|0\.(0[1-9]|[1-9][0-9])) Seconds$"
probe press "Stop"
read_until "Stop did not offer Print Plots and Reset" "^push button\|Reset\|"
echo "pendulum accessibility e2e: 1 passed, 0 failed"
rm -rf /tmp/qx-a11y-$$.*
