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
e2e_choose "$launcher" 2
e2e_wait_window "Pendulum" >/dev/null
sleep 0.5

read_all() { "$probe" dump 2>"$E2E_BASE/probe.err" || e2e_fail "the probe failed: $(cat "$E2E_BASE/probe.err")"; }
all=$(read_all)
grep -qx "frame|Pendulum" <<<"$all" || e2e_fail "the Pendulum window is no frame named by its title"
before=$(grep -m1 "^label|Length (cm) " <<<"$all") || e2e_fail "no value box reads 'Length (cm) ...'"
"$probe" press "Increase Length" || e2e_fail "no 'Increase Length' arrow"
sleep 0.3
all=$(read_all)
after=$(grep -m1 "^label|Length (cm) " <<<"$all")
[ -n "$after" ] && [ "$after" != "$before" ] || e2e_fail "the value box still reads '$before'"

e2e_choose "$launcher" 4
e2e_wait_window "Moon Lander" >/dev/null
sleep 0.5
all=$(read_all)
grep -q "^progress bar|Fuel|100$" <<<"$all" || e2e_fail "the fuel gauge is no progress bar at 100"
echo "accessibility e2e: 1 passed, 0 failed ($before -> $after)"
