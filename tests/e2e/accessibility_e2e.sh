#!/usr/bin/env bash
# What a screen reader reads, through the real accessibility bus: the windows are frames
# named by their titles, a Pendulum value box reads its caption and value and follows its
# arrows, and the Moon Lander's fuel gauge is a progress bar at 100.
if [ -z "${QX_E2E_OWN_BUS:-}" ]; then
    # A private session bus with its own accessibility bus, so nothing outside is touched.
    QX_E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
probe="$(dirname "$0")/atspi_probe.py"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
E2E_PIDS+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_start "$1" "${QX_DATA_DIR:?}/quorx4.ini"
launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
read_all() { "$probe" dump 2>"$E2E_BASE/probe.err" || e2e_fail "the probe failed: $(cat "$E2E_BASE/probe.err")"; }
# read_until <what a screen reader did not get to read> <pattern>: reads the program's
# objects again until a line matches the pattern; leaves what it read in $all.
read_until() {
    local what=$1 pattern=$2 end=$((SECONDS + E2E_TIMEOUT))
    until all=$(read_all) && grep -Eq "$pattern" <<<"$all"; do
        [ $SECONDS -lt $end ] || e2e_fail "$what (waited ${E2E_TIMEOUT}s)"
        sleep 0.2
    done
}
length() { grep -m1 "^label|Length (cm) " <<<"$all"; }

e2e_choose "$launcher" 2
e2e_wait_window "Pendulum" >/dev/null
read_until "the Pendulum window is no frame named by its title" "^frame\|Pendulum$"
read_until "no value box reads 'Length (cm) ...'" "^label\|Length \(cm\) "
before=$(length)
"$probe" press "Increase Length" || e2e_fail "no 'Increase Length' arrow"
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
