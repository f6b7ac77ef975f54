#!/usr/bin/env bash
# What a screen reader reads, through the real accessibility bus: the windows are frames
# named by their titles, a Pendulum value box reads its caption and value and follows its
# arrows (a spin button read with its value), and the Moon Lander's fuel gauge is a progress bar at 100.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_start

e2e_start "$1" "${QX_DATA_DIR:?}/quorx4.ini"
launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
length() { grep -m1 "^label|Length (cm) " <<<"$all"; }

e2e_choose "$launcher" 2
e2e_wait_window "Pendulum" >/dev/null
read_until "the Pendulum window is no frame named by its title" "^frame\|Pendulum$"
read_until "no value box reads 'Length (cm) ...'" "^label\|Length \(cm\) "
read_until "the Length arrows are no spin button read with their value" "^spin button\|Length [0-9]"
before=$(length)
probe press "Increase Length"
# The arrow's press is handled in the program's own time: read until the value moved.
end=$((SECONDS + E2E_TIMEOUT))
until all=$(read_all) && after=$(length) && [ "$after" != "$before" ]; do
    [ $SECONDS -lt $end ] || e2e_fail "the value box still reads '$before'"
    sleep 0.2
done

e2e_choose "$launcher" 4
e2e_wait_window "Moon Lander" >/dev/null
read_until "the fuel gauge is no progress bar at 100" "^progress bar\|Fuel\|100$"
echo "accessibility e2e: 1 passed, 0 failed ($before -> $after)"
