#!/usr/bin/env bash
# The suite in the child's language, end to end: English by default, German by
# --language de, Spanish by LANGUAGE=es, each read through the accessibility bus on the
# launcher's own buttons and Qt's; and the settings file each run leaves is the same, byte
# for byte, whatever the language.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_start
bin=$(readlink -f "$1")
shipped="${QX_DATA_DIR:?}/quorx4.ini"

# One run: the launcher's Exit and Help read as $1 and $2, a simulation opened, the
# launcher closed; leaves the settings file in $E2E_BASE/<name>.ini.
one_run() {
    local exit=$1 help=$2 name=$3
    launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
    read_until "the launcher's Exit is not read '$exit'" "^push button\|$exit(\||$)"
    grep -Eq "^push button\|$help(\||$)" <<<"$all" || e2e_fail "the launcher's Help is not read '$help'"
    e2e_choose "$launcher" 2
    e2e_wait_window "Pendulum" >/dev/null
    e2e_close "Quorvex, Version 4.0"
    e2e_wait_exit
    cp "$E2E_RUN/quorx4.ini" "$E2E_BASE/$name.ini"
}
# start_in <env assignments and arguments...>: the program again, in a folder of its own.
start_in() {
    E2E_RUN=$(mktemp -d -p "$E2E_BASE")
    cp "$shipped" "$E2E_RUN/quorx4.ini"
    (cd "$E2E_RUN" && env QT_QPA_PLATFORM=xcb "$@" >"$E2E_RUN/stdout.log" 2>&1) &
    E2E_APP_PID=$!
}

e2e_start "$1" "$shipped"
E2E_RUN=$E2E_BASE
one_run "Exit" "Help" english

start_in "$bin" --language de
one_run "Beenden" "Hilfe" german

start_in LANGUAGE=es "$bin"
one_run "Salir" "Ayuda" spanish

for other in german spanish; do
    cmp -s "$E2E_BASE/english.ini" "$E2E_BASE/$other.ini" ||
        e2e_fail "the settings file differs in $other: $(diff <(tr ',' '\n' <"$E2E_BASE/english.ini") <(tr ',' '\n' <"$E2E_BASE/$other.ini") | head -5)"
done
echo "languages e2e: 1 passed, 0 failed"
