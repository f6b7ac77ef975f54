#!/usr/bin/env bash
# The suite in the child's language, end to end: English by default, German by
# --language de, Spanish by LANGUAGE=es, each read through the accessibility bus: the
# launcher's title and buttons, a simulation's window title, and the help the launcher's
# Help opens (its buttons and the words of its contents page); and the settings file each
# run leaves is the same, byte for byte, whatever the language.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_start
bin=$(readlink -f "$1")
shipped="${QX_DATA_DIR:?}/quorx4.ini"

# One run: the launcher titled $4 with its Exit and Help read as $1 and $2; its Help
# opening the help titled $6 whose contents page begins with $7; the Pendulum window
# opened under its title $5; the launcher closed. Leaves the settings file in
# $E2E_BASE/<name>.ini.
one_run() {
    local exit=$1 help=$2 name=$3 title=$4 pendulum=$5 helpTitle=$6 welcome=$7
    launcher=$(e2e_wait_window "$title" 60)
    read_until "the launcher's Exit is not read '$exit'" "^push button\|$exit(\||$)"
    grep -Eq "^push button\|$help(\||$)" <<<"$all" || e2e_fail "the launcher's Help is not read '$help'"
    probe press "$help"
    e2e_wait_window "$helpTitle" >/dev/null
    local end=$((SECONDS + E2E_TIMEOUT)) text=""
    until text=$("$a11y_probe_path" text 2>/dev/null) && grep -q "$welcome" <<<"$text"; do
        [ $SECONDS -lt $end ] || e2e_fail "the help does not read '$welcome': $(head -c 300 <<<"$text")"
        sleep 0.2
    done
    e2e_close "$helpTitle"
    e2e_wait_gone "$helpTitle"
    e2e_choose "$launcher" 2
    e2e_wait_window "$pendulum" >/dev/null
    e2e_close "$title"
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

# --help speaks the language too, before any window.
grep -q "^Sprachen: en, de, es\." <<<"$(LANGUAGE=de "$bin" --help)" ||
    e2e_fail "--help is not German under LANGUAGE=de: $(LANGUAGE=de "$bin" --help | head -3)"
grep -q "^Idiomas: en, de, es\." <<<"$("$bin" --language es --help)" ||
    e2e_fail "--language es --help is not Spanish: $("$bin" --language es --help | head -3)"

e2e_start "$1" "$shipped"
E2E_RUN=$E2E_BASE
one_run "Exit" "Help" english "Quorvex, Version 4.0" "Pendulum" "Quorvex Help" \
    "Welcome to Quorvex! There are ten science simulations"

start_in "$bin" --language de
one_run "Beenden" "Hilfe" german "Quorvex, Version 4.0" "Pendel" "Quorvex-Hilfe" \
    "Willkommen bei Quorvex! Hier gibt es zehn Simulationen"

start_in LANGUAGE=es "$bin"
one_run "Salir" "Ayuda" spanish "Quorvex, versión 4.0" "Péndulo" "Ayuda de Quorvex" \
    "Te damos la bienvenida a Quorvex! Hay diez simulaciones"

for other in german spanish; do
    cmp -s "$E2E_BASE/english.ini" "$E2E_BASE/$other.ini" ||
        e2e_fail "the settings file differs in $other: $(diff <(tr ',' '\n' <"$E2E_BASE/english.ini") <(tr ',' '\n' <"$E2E_BASE/$other.ini") | head -5)"
done
echo "languages e2e: 1 passed, 0 failed"
