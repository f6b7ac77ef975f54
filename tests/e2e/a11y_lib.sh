# What a screen reader reads of the real program, for the accessibility end-to-end tests.
# The script runs on a private session bus with its own accessibility bus, so nothing
# outside is touched: source this first, call a11y_private_bus (which re-runs the script
# inside one), then source lib.sh and call a11y_start.
#
#   a11y_private_bus "$0" "$@"   first line of a test: re-run inside a private bus
#   a11y_start                    starts the accessibility bus (after that, e2e_start)
#   read_until WHAT PATTERN       reads the program's objects until a line matches the
#                                 extended regular expression PATTERN (fails with WHAT);
#                                 leaves all it read in $all
#   probe ARGS...                 tests/e2e/atspi_probe.py ARGS, failing the test on error
a11y_private_bus() {
    if [ -z "${QX_E2E_OWN_BUS:-}" ]; then
        QX_E2E_OWN_BUS=1 exec dbus-run-session -- bash "$@"
    fi
}
a11y_probe_path="$(dirname "${BASH_SOURCE[0]}")/atspi_probe.py"
a11y_start() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
probe() {
    "$a11y_probe_path" "$@" 2>"$E2E_BASE/probe.err" ||
        e2e_fail "the probe ($*) failed: $(cat "$E2E_BASE/probe.err")"
}
read_all() { probe dump; }
read_until() {
    local what=$1 pattern=$2 end=$((SECONDS + E2E_TIMEOUT))
    until all=$(read_all) && grep -Eq "$pattern" <<<"$all"; do
        [ $SECONDS -lt $end ] || e2e_fail "$what (waited ${E2E_TIMEOUT}s)"
        sleep 0.2
    done
}
