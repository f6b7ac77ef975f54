#!/usr/bin/env bash
# Shared helpers for the end-to-end tests: a private X server with a window manager,
# the real program started in a fresh base folder, and xdotool/wmctrl to drive it.
# Source this file; call e2e_start first and e2e_end (or let the trap do it) last.
# No step waits a fixed time: each waits for what it stands for (a window shown, closed or
# holding the keyboard, a box, a menu, a whole file, part of a window drawn differently,
# the program's end), polling every tenth of a second.
set -u

E2E_TWIPS_PER_PIXEL=15
E2E_PIDS=()
E2E_CLEAN_DIRS=() # folders of the test's own, removed at its end
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Every wait below ends as soon as what it waits for is there; the time-out only bounds a
# failure, so it is generous enough for a loaded two-core machine.
E2E_TIMEOUT=${E2E_TIMEOUT:-30}

e2e_log() { echo "[e2e] $*" >&2; }
e2e_fail() {
    e2e_log "FAIL: $*"
    e2e_shot "${E2E_ARTIFACTS:-/tmp}/e2e-failure-$$.png" 2>/dev/null || true
    # Called inside $(...), exit alone would end only that subshell: end the test too.
    if [ "$BASHPID" != "$$" ]; then kill -TERM $$; fi
    exit 1
}

# e2e_until <seconds> <what did not happen> <command...>: runs the command every 0.1 s
# until it succeeds; fails naming what did not happen when the time is up.
e2e_until() {
    local timeout=$1 what=$2
    shift 2
    local end=$((SECONDS + timeout))
    until "$@"; do
        [ $SECONDS -lt $end ] || e2e_fail "$what (waited ${timeout}s)"
        sleep 0.1
    done
}

# Starts Xvfb on a display it picks itself (so parallel tests never collide), then openbox.
# Without -noreset the server starts over whenever its last client leaves (the first look
# for it, a look for the window manager) and refuses whoever connects meanwhile.
e2e_start_x() {
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    e2e_until "$E2E_TIMEOUT" "Xvfb did not name its display" test -s "$fdfile"
    export DISPLAY=":$(head -n 1 "$fdfile" | tr -d '[:space:]')"
    rm -f "$fdfile"
    e2e_until "$E2E_TIMEOUT" "Xvfb did not answer on $DISPLAY" e2e_x_answers
    local wm_log="${E2E_BASE:-/tmp}/openbox-${DISPLAY#:}.log"
    openbox >"$wm_log" 2>&1 &
    E2E_PIDS+=($!)
    # A window mapped before the window manager runs would go unframed and unfocused.
    local end=$((SECONDS + E2E_TIMEOUT))
    until e2e_wm_runs; do
        [ $SECONDS -lt $end ] ||
            e2e_fail "openbox did not take over $DISPLAY in ${E2E_TIMEOUT}s: $(tail -n 3 "$wm_log")"
        sleep 0.1
    done
}

# Ends the X server, openbox and whatever else the test started, and waits for them.
e2e_stop_x() {
    local p
    for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${E2E_PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
    E2E_PIDS=()
}

e2e_x_answers() { xdpyinfo >/dev/null 2>&1; }
e2e_wm_runs() { wmctrl -m >/dev/null 2>&1; }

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
    # The box shares the launcher's title; it is the one that is transient and active.
    e2e_answer_box "Quorvex, Version 4.0" Return 60
    e2e_wait_window "Quorvex, Version 4.0"
}

# e2e_choose <launcher id> <index 1..10>: clicks that simulation's button.
e2e_choose() {
    local index=$2 left=2640 width=2775
    if [ "$index" -gt 5 ]; then left=5520 width=2655; fi
    local top=$((120 + ((index - 1) % 5) * 720))
    e2e_click_tw "$1" $((left + width / 2)) $((top + 307))
}

# The ids of the visible windows whose title is exactly $1, one a line.
e2e_windows_titled() {
    xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null
}

# Prints the id of the first visible window whose title is exactly $1 (waits up to $2 s).
e2e_wait_window() {
    local title=$1 timeout=${2:-$E2E_TIMEOUT} id
    local end=$((SECONDS + timeout))
    while :; do
        id=$(e2e_windows_titled "$title" | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        [ $SECONDS -lt $end ] || e2e_fail "no window titled '$title' after ${timeout}s"
        sleep 0.1
    done
}

# True when no visible window has the title $1.
e2e_window_gone() { [ -z "$(e2e_windows_titled "$1")" ]; }

# e2e_wait_gone <title> [seconds]: waits until no visible window has that title.
e2e_wait_gone() {
    local timeout=${2:-$E2E_TIMEOUT}
    e2e_until "$timeout" "the window titled '$1' is still open" e2e_window_gone "$1"
}

# e2e_wait_active <title> [seconds]: waits until the window that has the keyboard is titled
# $1, a frame of its own (not a box over another window); prints its id. A new window
# takes input only from then on: keys sent earlier go to the window that had the focus.
# It returns once the window is drawn (see e2e_sync).
e2e_wait_active() {
    local id
    id=$(e2e_wait_focus "$1" frame "${2:-$E2E_TIMEOUT}")
    e2e_sync "$id"
    echo "$id"
}

# e2e_wait_box <title> [seconds]: the same for a message box or dialog titled $1, which is
# told from a window of the same title by belonging to another window.
e2e_wait_box() { e2e_wait_focus "$1" box "${2:-$E2E_TIMEOUT}"; }

e2e_wait_focus() {
    local title=$1 kind=$2 timeout=$3 id
    local end=$((SECONDS + timeout))
    while :; do
        id=$(xdotool getactivewindow 2>/dev/null)
        if [ -n "$id" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
            if xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id"; then
                [ "$kind" = box ] && { echo "$id"; return 0; }
            else
                [ "$kind" = frame ] && { echo "$id"; return 0; }
            fi
        fi
        [ $SECONDS -lt $end ] || e2e_fail "no $kind titled '$title' had the keyboard after ${timeout}s"
        sleep 0.1
    done
}

# e2e_sync <window id>: returns once the program has handled all that reached the window
# before, its drawing when it was shown or uncovered too (until then the screen holds what
# was there before). A Shift key, which no control takes, goes to the window, and Qt stamps
# the window's _NET_WM_USER_TIME as it handles a key; the second round covers a drawing
# the first one's events only asked for.
e2e_sync() {
    local id=$1 before round i end=$((SECONDS + E2E_TIMEOUT))
    for round in 1 2; do
        before=$(e2e_user_time "$id")
        while :; do
            e2e_activate "$id"
            xdotool key --clearmodifiers Shift_L
            for i in 1 2 3 4 5 6 7 8 9 10; do
                [ "$(e2e_user_time "$id")" = "$before" ] || continue 3
                sleep 0.05
            done
            [ $SECONDS -lt $end ] || e2e_fail "window $id did not handle a key in ${E2E_TIMEOUT}s"
        done
    done
}
e2e_user_time() { xprop -id "$1" _NET_WM_USER_TIME 2>/dev/null; }

# e2e_wait_closed <window id> <what it is> [seconds]: waits until that window is no longer
# shown (a box answered, a menu chosen from).
e2e_wait_closed() {
    e2e_until "${3:-$E2E_TIMEOUT}" "$2 did not close" e2e_not_shown "$1"
}
e2e_not_shown() { ! xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# Prints the id of the program's popup menu once one is shown (waits up to $1 s). A menu
# is a window of the program's own that the window manager does not frame, and no tooltip
# (the pointer may rest on a control that has one).
e2e_wait_menu() {
    local timeout=${1:-$E2E_TIMEOUT} id
    local end=$((SECONDS + timeout))
    while :; do
        for id in $(xdotool search --onlyvisible --class '^quorvex$' 2>/dev/null); do
            if xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: yes" &&
                ! xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP; then
                echo "$id"
                return 0
            fi
        done
        [ $SECONDS -lt $end ] || e2e_fail "no popup menu opened within ${timeout}s"
        sleep 0.1
    done
}

# e2e_menu_first <window id> <keys that open the menu...>: opens a popup menu from the
# keyboard, chooses its first entry (Down, Return) and waits for the menu to close.
e2e_menu_first() {
    local menu
    e2e_key "$@"
    menu=$(e2e_wait_menu)
    xdotool key --clearmodifiers Down Return
    e2e_wait_closed "$menu" "the popup menu"
}

# e2e_click_tw <window id> <x twips> <y twips>: a left click at a client position.
e2e_click_tw() {
    local id=$1 x=$(( ($2 + 7) / E2E_TWIPS_PER_PIXEL )) y=$(( ($3 + 7) / E2E_TWIPS_PER_PIXEL ))
    # Windows open centred over each other: the click must not land on the one in front.
    e2e_activate "$id"
    xdotool mousemove --window "$id" "$x" "$y" click 1
    # Off the window, so that no tooltip opens over what the test looks at next.
    xdotool mousemove 0 0
}

# Gives window $1 the keyboard and waits until it has it.
e2e_activate() {
    local id=$1 end=$((SECONDS + E2E_TIMEOUT))
    until [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]; do
        [ $SECONDS -lt $end ] || e2e_fail "window $id ($(xdotool getwindowname "$id" 2>/dev/null)) did not take the keyboard"
        xdotool windowactivate "$id" >/dev/null 2>&1 || true
        sleep 0.1
    done
}

# e2e_key <window id> <keys...>: xdotool key names, e.g. alt+s Return.
e2e_key() {
    local id=$1
    shift
    e2e_activate "$id"
    xdotool key --clearmodifiers "$@"
}

# Closes the window titled $1 through the window manager (the close box).
e2e_close() { wmctrl -c "$1"; }

e2e_shot() { import -window root "$1"; }

# e2e_rect_tw <left> <top> <width> <height>: a rectangle in twips as window pixels.
e2e_rect_tw() {
    local t=$E2E_TWIPS_PER_PIXEL
    echo $(( ($1 + 7) / t )) $(( ($2 + 7) / t )) $(( ($3 + 7) / t )) $(( ($4 + 7) / t ))
}

# e2e_look <file> <window id> <x> <y> <width> <height>: keeps what that part of the window
# shows (window pixels), for e2e_wait_changed and e2e_wait_same.
e2e_look() {
    python3 "$E2E_DIR/look.py" save "$2" "$3" "$4" "$5" "$6" "$1" ||
        e2e_fail "could not look at window $2"
}

# e2e_wait_changed <what did not change> <window id> <x> <y> <width> <height> [file]: waits
# until that part of the window shows something else than in the file (kept by e2e_look)
# or, without one, than it shows now.
e2e_wait_changed() {
    local what=$1
    shift
    python3 "$E2E_DIR/look.py" changed "$1" "$2" "$3" "$4" "$5" "$E2E_TIMEOUT" ${6:+"$6"} ||
        e2e_fail "$what (waited ${E2E_TIMEOUT}s)"
}

# e2e_wait_same <what did not come back> <window id> <x> <y> <width> <height> <file>: waits
# until that part of the window shows again exactly what the file holds.
e2e_wait_same() {
    local what=$1
    shift
    python3 "$E2E_DIR/look.py" same "$1" "$2" "$3" "$4" "$5" "$E2E_TIMEOUT" "$6" ||
        e2e_fail "$what (waited ${E2E_TIMEOUT}s)"
}

# True when the file $1 is whole: a PDF ends with its %%EOF line, any other file is not
# empty and kept its size over a tenth of a second.
e2e_file_whole() {
    local f=$1 size
    case "$f" in
    *.pdf) tail -c 1024 "$f" 2>/dev/null | grep -aq '%%EOF' ;;
    *)
        size=$(stat -c %s "$f" 2>/dev/null) && [ "$size" -gt 0 ] || return 1
        sleep 0.1
        [ "$(stat -c %s "$f" 2>/dev/null)" = "$size" ]
        ;;
    esac
}

# Waits up to $2 seconds for a whole file matching the glob $1 in $E2E_BASE; prints its path.
e2e_wait_file() {
    local pattern=$1 timeout=${2:-$E2E_TIMEOUT} f
    local end=$((SECONDS + timeout))
    # Split on nothing but line ends, so a pattern may hold spaces ("Weather Data *.pdf").
    local IFS=$'\n'
    while :; do
        for f in "$E2E_BASE"/$pattern; do
            if [ -f "$f" ] && e2e_file_whole "$f"; then
                echo "$f"
                return 0
            fi
        done
        [ $SECONDS -lt $end ] || e2e_fail "no whole file $pattern in $E2E_BASE after ${timeout}s"
        sleep 0.1
    done
}

# Waits up to $1 seconds for the program to end; fails if it does not.
e2e_wait_exit() {
    e2e_until "${1:-$E2E_TIMEOUT}" "the program did not end" e2e_app_ended
}
e2e_app_ended() { ! kill -0 "$E2E_APP_PID" 2>/dev/null; }

# e2e_answer_box <title> [key] [seconds]: waits for the message box titled $1 to have the
# keyboard, presses the key (default Return) and waits for the box to close.
e2e_answer_box() {
    local id
    id=$(e2e_wait_box "$1" "${3:-$E2E_TIMEOUT}")
    e2e_key "$id" "${2:-Return}"
    e2e_wait_closed "$id" "the box '$1'"
}

# Stops the program and the X server; a passing test's base folder is removed, a failing
# one's is kept for its screenshot and log (E2E_KEEP=1 keeps it always).
e2e_end() {
    local status=$?
    if [ -n "${E2E_APP_PID:-}" ]; then kill "$E2E_APP_PID" 2>/dev/null || true; fi
    e2e_stop_x
    wait 2>/dev/null || true
    for d in "${E2E_CLEAN_DIRS[@]}"; do rm -rf "$d"; done
    if [ "$status" -eq 0 ] && [ -z "${E2E_KEEP:-}" ] && [ -n "${E2E_BASE:-}" ]; then
        rm -rf "$E2E_BASE"
    elif [ -n "${E2E_BASE:-}" ]; then
        e2e_log "kept $E2E_BASE"
    fi
    return "$status"
}
