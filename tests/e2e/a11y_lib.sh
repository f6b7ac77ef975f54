# What a screen reader reads of the real program, for the accessibility end-to-end tests.
# The script runs on a private session bus with its own accessibility bus, so nothing
# outside is touched: source this first, call a11y_private_bus (which re-runs the script
# inside one), then source lib.sh and call a11y_start.
#
#   a11y_private_bus "$0" "$@"   first line of a test: re-run inside a private bus
#   a11y_start                    waits for the accessibility bus (then e2e_start)
#   read_until WHAT PATTERN       reads the program's objects until a line matches the
#                                 extended regular expression PATTERN (fails with WHAT);
#                                 leaves all it read in $all
#   probe ARGS...                 tests/e2e/atspi_probe.py ARGS, failing the test on error
#   a11y_open PROGRAM INDEX TITLE [SETTINGS]
#                                 starts the bus and the program on the shipped settings
#                                 (or the settings file SETTINGS),
#                                 opens simulation INDEX from the launcher and waits until
#                                 its window, titled TITLE, has the keyboard and is read as
#                                 a frame by that title; leaves its id in $A11Y_WINDOW
a11y_private_bus() {
    if [ -z "${QX_E2E_OWN_BUS:-}" ]; then
        # A runtime folder of the test's own, set before the session bus starts so that
        # the accessibility bus it starts puts its socket there ($XDG_RUNTIME_DIR/at-spi):
        # tests running side by side then never meet on one socket. The program still
        # reaches the sound server of the folder before.
        if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -S "$XDG_RUNTIME_DIR/pulse/native" ]; then
            export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
        fi
        QX_E2E_RUNTIME=$(mktemp -d)
        chmod 700 "$QX_E2E_RUNTIME"
        export QX_E2E_RUNTIME XDG_RUNTIME_DIR=$QX_E2E_RUNTIME
        QX_E2E_OWN_BUS=1 exec dbus-run-session -- bash "$@"
    fi
}
a11y_probe_path="$(dirname "${BASH_SOURCE[0]}")/atspi_probe.py"
a11y_start() {
    E2E_CLEAN_DIRS+=("$QX_E2E_RUNTIME")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # The session bus starts the accessibility bus on the first request for it; the
    # program and the probe need it answering first.
    e2e_until "$E2E_TIMEOUT" "the accessibility bus did not start" a11y_bus_up
}
a11y_bus_up() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
# A probe that could not reach the accessibility bus (a loaded machine answers late) is
# tried again until the time is up; any other failure fails the test at once.
probe() {
    local end=$((SECONDS + E2E_TIMEOUT))
    until "$a11y_probe_path" "$@" 2>"$E2E_BASE/probe.err"; do
        grep -q "accessibility bus" "$E2E_BASE/probe.err" && [ $SECONDS -lt $end ] ||
            e2e_fail "the probe ($*) failed: $(cat "$E2E_BASE/probe.err")"
        sleep 0.2
    done
}
# A read may fail while the accessibility bus or the program is still starting: read_until
# tries again until its time is up.
read_all() { "$a11y_probe_path" dump 2>"$E2E_BASE/probe.err"; }
read_until() {
    local what=$1 pattern=$2 end=$((SECONDS + E2E_TIMEOUT))
    until all=$(read_all) && grep -Eq "$pattern" <<<"$all"; do
        [ $SECONDS -lt $end ] ||
            e2e_fail "$what (waited ${E2E_TIMEOUT}s) $(cat "$E2E_BASE/probe.err" 2>/dev/null)"
        sleep 0.2
    done
}
a11y_open() {
    a11y_start
    e2e_start "$1" "${4:-${QX_DATA_DIR:?}/quorx4.ini}"
    local launcher
    launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
    e2e_choose "$launcher" "$2"
    A11Y_WINDOW=$(e2e_wait_active "$3")
    read_until "the $3 window is no frame named by its title" "^frame\|$3$"
}
