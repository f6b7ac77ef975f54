#!/usr/bin/env bash
# The program's life outside its windows: --help and --version answer on the terminal, a
# second start on the same base folder ends and leaves the first running, and the
# desktop's logout signal (SIGTERM) ends the program with its settings written.
source "$(dirname "$0")/lib.sh"
bin=$(readlink -f "$1")
seed="${QX_DATA_DIR:?}/quorx4.ini"

"$bin" --help | grep -q -- "--version" || e2e_fail "--help does not list the options"
[ "$("$bin" --version)" = "Quorvex 4.0" ] || e2e_fail "--version"
if "$bin" --no-such-option 2>/dev/null; then e2e_fail "an unknown option was accepted"; fi

e2e_start "$bin" "$seed"
e2e_wait_window "Quorvex, Version 4.0" 60 >/dev/null
pid=$(head -n 1 "$E2E_BASE/quorx4.lock")
[ -n "$pid" ] && kill -0 "$pid" || e2e_fail "no lock held by the running copy"

# A second copy on the same folder ends at once; the first keeps running.
(cd "$E2E_BASE" && QT_QPA_PLATFORM=xcb timeout 10 "$bin" >/dev/null 2>&1) ||
    e2e_fail "the second copy did not end by itself"
kill -0 "$pid" || e2e_fail "the first copy ended"

# Logout: the settings are written, then the program ends.
rm "$E2E_BASE/quorx4.ini"
kill -TERM "$pid"
e2e_wait_exit
cmp -s "$seed" "$E2E_BASE/quorx4.ini" || e2e_fail "SIGTERM did not write the settings file"
echo "lifecycle e2e: 1 passed, 0 failed"
