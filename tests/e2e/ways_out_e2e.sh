#!/usr/bin/env bash
# Every way out keeps the settings and the folder free for the next start: SIGTERM with a
# message box or a popup menu open, the display going away, two starts at the same
# moment, odd lock files, a lock from another computer, Qt's own options and a display
# that does not answer.
source "$(dirname "$0")/lib.sh"
bin=$(readlink -f "$1")
seed="${QX_DATA_DIR:?}/quorx4.ini"

# start_in <folder> [args...]: the program in that folder; its PID in $app.
start_in() {
    local folder=$1
    shift
    (cd "$folder" && QX_PRINT_TO_PDF=1 QT_QPA_PLATFORM=xcb exec "$bin" "$@" >>"$folder/stdout.log" 2>&1) &
    app=$!
}
# ended_well <folder> <status>: the program ended with <status>, wrote its settings
# and left no lock, no crash report.
ended_well() {
    local status
    wait "$app"
    status=$?
    [ "$status" -eq "$2" ] || e2e_fail "ended with status $status, not $2 ($(tail -n 3 "$1/stdout.log"))"
    cmp -s "$seed" "$1/quorx4.ini" || e2e_fail "the settings were not written on the way out"
    [ ! -e "$1/quorx4.lock" ] || e2e_fail "the lock was left behind"
    ! grep -qiE "double free|corruption|Segmentation|Aborted" "$1/stdout.log" ||
        e2e_fail "a crash was reported"
}
fresh() {
    local d
    d=$(mktemp -d "$E2E_BASE/folder.XXXX")
    cp "$seed" "$d/quorx4.ini"
    echo "$d"
}

e2e_start "$bin" "$seed" # the X server, and a first copy used for the box and the menu
launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
app=$E2E_APP_PID

# SIGTERM while the "saved as" box of a printed report is open over its window.
e2e_choose "$launcher" 2
pend=$(e2e_wait_window "Pendulum")
e2e_key "$pend" alt+s # Start; a few ticks, then Stop offers Print Plots
sleep 1
e2e_key "$pend" alt+s
sleep 0.3
e2e_key "$pend" alt+p
e2e_answer_box "Print Plots" Return # "Make sure printer is on-line and ready."
e2e_wait_file "Pendulum*.pdf" 20 >/dev/null
e2e_wait_window "Print Plots" 10 >/dev/null # the box that names the PDF, left open
rm "$E2E_BASE/quorx4.ini"
kill -TERM "$(head -n 1 "$E2E_BASE/quorx4.lock")" # the program itself, not its shell
ended_well "$E2E_BASE" 0
E2E_APP_PID=

# SIGTERM while a plot's data menu is open.
base=$(fresh)
start_in "$base"
launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
e2e_choose "$launcher" 2
pend=$(e2e_wait_window "Pendulum")
e2e_click_tw "$pend" 6500 1200 # the angle plot: the right button opens its menu
xdotool click 3
sleep 0.5
rm "$base/quorx4.ini"
kill -TERM "$app"
ended_well "$base" 0

# The display goes away (a logout without a session manager): Qt ends the program at
# once with status 1, after the settings were written and the lock given up.
base=$(fresh)
start_in "$base"
e2e_wait_window "Quorvex, Version 4.0" 60 >/dev/null
rm "$base/quorx4.ini"
kill "${E2E_PIDS[@]}"
ended_well "$base" 1
E2E_PIDS=()
e2e_start_x

# Two starts at the same moment (a double click on the icon): one copy stays, with its
# window, and the other ends by itself.
for pair in 1 2 3; do
    base=$(fresh)
    start_in "$base"
    first=$app
    start_in "$base"
    second=$app
    e2e_wait_window "Quorvex, Version 4.0" 60 >/dev/null
    sleep 1
    alive=0
    for p in $first $second; do kill -0 "$p" 2>/dev/null && alive=$((alive + 1)); done
    [ "$alive" -eq 1 ] || e2e_fail "pair $pair: $alive copies running, not one"
    for p in $first $second; do
        if kill -0 "$p" 2>/dev/null; then app=$p; else wait "$p" || e2e_fail "pair $pair: the second copy failed"; fi
    done
    e2e_window_gone "Quorvex, Version 4.0" && e2e_fail "pair $pair: no window left"
    rm "$base/quorx4.ini"
    kill -TERM "$app"
    ended_well "$base" 0
done

# A lock left empty by a power cut, and one that holds no lock at all, are taken over.
for lock in "" "garbage, not a lock"; do
    base=$(fresh)
    printf '%s' "$lock" >"$base/quorx4.lock"
    touch -d "1 hour ago" "$base/quorx4.lock"
    start_in "$base"
    e2e_wait_window "Quorvex, Version 4.0" 60 >/dev/null
    rm "$base/quorx4.ini"
    kill -TERM "$app"
    ended_well "$base" 0
done

# A lock from another computer: nothing here is signalled, and the user is asked.
base=$(fresh)
sleep 60 &
bystander=$!
printf '%s\nquorvex\nanother-computer\n' "$bystander" >"$base/quorx4.lock"
start_in "$base"
box=$(e2e_wait_window "Quorvex, Version 4.0" 60)
e2e_key "$box" Return # No, the default: the program ends and leaves the lock alone
wait "$app" || e2e_fail "choosing No did not end the program quietly"
kill -0 "$bystander" || e2e_fail "a process here was signalled for another computer's lock"
kill "$bystander"
grep -q "another-computer" "$base/quorx4.lock" || e2e_fail "the other computer's lock was touched"

# Under a file-size limit of 4 KiB (school quotas) the program starts (the display's shared
# memory buffer counts against the limit and is refused, not fatal) and still saves.
base=$(fresh)
(ulimit -f 4 && start_in "$base" && echo "$app" >"$base/pid" && wait "$app")&
limited=$!
e2e_wait_window "Quorvex, Version 4.0" 60 >/dev/null
rm "$base/quorx4.ini"
kill -TERM "$(cat "$base/pid")"
wait "$limited" || e2e_fail "under a file-size limit the program ended with status $?"
cmp -s "$seed" "$base/quorx4.ini" || e2e_fail "under a file-size limit the settings were not written"

# Qt's own options pass through to Qt; a display that does not answer is said plainly.
base=$(fresh)
start_in "$base" -display "$DISPLAY" -style fusion
e2e_wait_window "Quorvex, Version 4.0" 60 >/dev/null
rm "$base/quorx4.ini"
kill -TERM "$app"
ended_well "$base" 0
set +e
message=$(cd "$base" && DISPLAY=:9876 QT_QPA_PLATFORM=xcb "$bin" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || e2e_fail "an unreachable display ended with status $status"
grep -q "needs a graphical desktop" <<<"$message" || e2e_fail "unclear message: $message"

echo "ways out e2e: 1 passed, 0 failed"
