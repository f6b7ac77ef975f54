#!/usr/bin/env bash
# Times a real Pendulum run left alone: the program under a private X server, Start
# clicked, and the clock stopped when Reset shows in its place.
# A run is 200 ticks of 0.1 s, ended by the 201st, so about 20.1 s is right; each tick
# also starts a little late (timer latency), and the click and the look at the screen add
# a few milliseconds. Beyond 20.8 s the ticks fall behind real time; below 19.9 s they run
# ahead of it.
# The click at Start is played to its end before the timer starts, so the program gets
# no sound device here and the time measured is the run's alone.
# Usage: scripts/time_pendulum_run.sh [path to quorvex] (default build/quorvex)
#   QX_PENDULUM_STALL_MS  holds the program (SIGSTOP) that long 5 s into the run, as a
#                         loaded machine may: the run should still end on time
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/quorvex}
[ -x "$bin" ] || { echo "no program at $bin (build it first)" >&2; exit 2; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
export QX_DATA_DIR=${QX_DATA_DIR:-$(cd "$(dirname "$bin")" && pwd)/share/quorvex}
export PULSE_SERVER=unix:/nonexistent
stall=${QX_PENDULUM_STALL_MS:-0}
source "$here/../tests/e2e/lib.sh"
e2e_start "$bin"

e2e_wait_window "Quorvex, Version 4.0" 20 >/dev/null
sleep 0.5
xdotool key --clearmodifiers Return # no settings file in a new folder
sleep 0.5
launcher=$(e2e_wait_window "Quorvex, Version 4.0")
e2e_click_tw "$launcher" $((2640 + 1387)) $((840 + 307))
pend=$(e2e_wait_window "Pendulum")
sleep 1
xdotool windowactivate --sync "$pend" >/dev/null 2>&1 || true
xdotool mousemove --window "$pend" $(((240 + 727) / 15)) $(((5880 + 247) / 15))

# The run ends when Reset shows where Start was (hidden while the run goes on): that
# corner of the window is watched, nothing is sent to the program. The watcher takes its
# first look before the click, and then none until the run is nearly over: anything
# looking at the window during the run would only compete with it.
"$here/wait_for_change.py" "$pend" $((240 / 15)) $((5880 / 15)) $((1455 / 15)) $((495 / 15)) 90 \
    --ready "$E2E_BASE/watching" --second 19 >"$E2E_BASE/reset.time" &
watcher=$!
E2E_PIDS+=("$watcher")
for _ in $(seq 400); do
    [ -e "$E2E_BASE/watching" ] && break
    kill -0 "$watcher" 2>/dev/null || break
    sleep 0.05
done
[ -e "$E2E_BASE/watching" ] || e2e_fail "the watcher did not start"

xdotool click --delay 1 1
start=${EPOCHREALTIME/,/.} # the click has gone to the server: a fork for date would come first
if [ "$stall" -gt 0 ]; then
    # The program runs in a subshell of e2e_start's unless the shell handed it its place.
    app=$(pgrep -P "$E2E_APP_PID" | head -n 1)
    app=${app:-$E2E_APP_PID}
    sleep 5
    kill -STOP "$app"
    sleep "$(echo "$stall / 1000" | bc -l)"
    kill -CONT "$app"
fi
wait "$watcher" || e2e_fail "the run did not end within 90 s"
end=$(cat "$E2E_BASE/reset.time")

elapsed=$(echo "$end - $start" | bc -l)
printf 'pendulum run: %.2f s of wall time for 20.00 s simulated\n' "$elapsed"
if (($(echo "$elapsed > 20.8 || $elapsed < 19.9" | bc -l))); then
    echo "pendulum run: outside 19.9 .. 20.8 s" >&2
    exit 1
fi
