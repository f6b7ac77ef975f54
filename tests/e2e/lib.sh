#!/usr/bin/env bash
# Shared helpers for the end-to-end tests: a private X server with a window manager,
# the real program started in a fresh base folder, and xdotool/wmctrl to drive it.
# Source this file; call e2e_start first and e2e_end (or let the trap do it) last.
set -u

E2E_TWIPS_PER_PIXEL=15
E2E_PIDS=()

e2e_log() { echo "[e2e] $*" >&2; }
e2e_fail() {
    e2e_log "FAIL: $*"
    e2e_shot "${E2E_ARTIFACTS:-/tmp}/e2e-failure-$$.png" 2>/dev/null || true
    # Called inside $(...), exit alone would end only that subshell: end the test too.
    if [ "$BASHPID" != "$$" ]; then kill -TERM $$; fi
    exit 1
}

# Starts Xvfb on a display it picks itself (so parallel tests never collide), then openbox.
e2e_start_x() {
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local i
    for i in $(seq 1 100); do
        [ -s "$fdfile" ] && break
        sleep 0.05
    done
    [ -s "$fdfile" ] || e2e_fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$fdfile" | tr -d '[:space:]')"
    rm -f "$fdfile"
    # A loaded machine may take several seconds to answer the first client.
    for i in $(seq 1 300); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.05
    done
    xdpyinfo >/dev/null 2>&1 || e2e_fail "Xvfb did not answer on $DISPLAY"
    openbox >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    sleep 0.3
}

# e2e_start <quorvex binary> [settings file to seed]: X, then the program in $E2E_BASE.
e2e_start() {
    local bin
    bin=$(readlink -f "$1")
    E2E_BASE=$(mktemp -d)
    export E2E_BASE
    E2E_ARTIFACTS=${E2E_ARTIFACTS:-$E2E_BASE}
    trap e2e_end EXIT
    trap 'exit 1' TERM
    e2e_start_x
    if [ $# -ge 2 ]; then cp "$2" "$E2E_BASE/quorx4.ini"; fi
    (cd "$E2E_BASE" && QX_PRINT_TO_PDF=1 QT_QPA_PLATFORM=xcb "$bin" >"$E2E_BASE/stdout.log" 2>&1) &
    E2E_APP_PID=$!
    export E2E_APP_PID
}

# Waits for the launcher after a start in a new base folder, answers the one-time
# "no settings file" box, and prints the launcher's window id.
e2e_open_launcher() {
    # A loaded machine may take a while to show the first window.
    e2e_wait_window "Quorvex, Version 4.0" 60 >/dev/null
    sleep 0.5
    # The box shares the launcher's title and has the focus; Return answers it.
    xdotool key --clearmodifiers Return
    sleep 0.5
    e2e_wait_window "Quorvex, Version 4.0"
}

# e2e_choose <launcher id> <index 1..10>: clicks that simulation's button.
e2e_choose() {
    local index=$2 left=2640 width=2775
    if [ "$index" -gt 5 ]; then left=5520 width=2655; fi
    local top=$((120 + ((index - 1) % 5) * 720))
    e2e_click_tw "$1" $((left + width / 2)) $((top + 307))
}

# Prints the id of the first visible window whose title is exactly $1 (waits up to $2 s).
e2e_wait_window() {
    local title=$1 timeout=${2:-20} id
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "no window titled '$title' after ${timeout}s"
}

# True when no visible window has the title $1.
e2e_window_gone() {
    ! xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" >/dev/null 2>&1
}

# e2e_click_tw <window id> <x twips> <y twips>: a left click at a client position.
e2e_click_tw() {
    local id=$1 x=$(( ($2 + 7) / E2E_TWIPS_PER_PIXEL )) y=$(( ($3 + 7) / E2E_TWIPS_PER_PIXEL ))
    # Windows open centred over each other: the click must not land on the one in front.
    local i
    for i in $(seq 1 20); do
        xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] && break
        sleep 0.1
    done
    xdotool mousemove --window "$id" "$x" "$y" click 1
    sleep 0.2
}

# e2e_key <window id> <keys...>: xdotool key names, e.g. alt+s Return.
e2e_key() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers "$@"
    sleep 0.2
}

# Closes the window titled $1 through the window manager (the close box).
e2e_close() { wmctrl -c "$1"; sleep 0.3; }

e2e_shot() { import -window root "$1"; }

# Waits up to $2 seconds for a file matching the glob $1 in $E2E_BASE; prints its path.
e2e_wait_file() {
    local pattern=$1 timeout=${2:-20} f
    local end=$((SECONDS + timeout))
    # Split on nothing but line ends, so a pattern may hold spaces ("Weather Data *.pdf").
    local IFS=$'\n'
    while [ $SECONDS -lt $end ]; do
        for f in "$E2E_BASE"/$pattern; do
            if [ -s "$f" ]; then
                sleep 0.3
                echo "$f"
                return 0
            fi
        done
        sleep 0.2
    done
    e2e_fail "no file $pattern in $E2E_BASE after ${timeout}s"
}

# Waits up to $1 seconds for the program to end; fails if it does not.
e2e_wait_exit() {
    local timeout=${1:-10}
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        kill -0 "$E2E_APP_PID" 2>/dev/null || return 0
        sleep 0.1
    done
    e2e_fail "the program did not end within ${timeout}s"
}

# Answers the message box titled $1 by pressing $2 (default Return).
e2e_answer_box() {
    local id
    id=$(e2e_wait_window "$1" "${3:-10}")
    e2e_key "$id" "${2:-Return}"
}

# Stops the program and the X server; a passing test's base folder is removed, a failing
# one's is kept for its screenshot and log (E2E_KEEP=1 keeps it always).
e2e_end() {
    local status=$?
    if [ -n "${E2E_APP_PID:-}" ]; then kill "$E2E_APP_PID" 2>/dev/null || true; fi
    local p
    for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ "$status" -eq 0 ] && [ -z "${E2E_KEEP:-}" ] && [ -n "${E2E_BASE:-}" ]; then
        rm -rf "$E2E_BASE"
    elif [ -n "${E2E_BASE:-}" ]; then
        e2e_log "kept $E2E_BASE"
    fi
    return "$status"
}
