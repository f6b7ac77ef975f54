#!/usr/bin/env bash
# Times a real Pendulum run left alone: the program under a private X server, Start
# clicked, and the clock stopped when the finished run lets Print Plots ask its question.
# A run is 200 ticks of 0.1 s, ended by the 201st, so about 20.1 s is right; each tick
# also starts a little late (timer latency), and the clicks and the look for the question
# add some tenths. Beyond 20.8 s the ticks fall behind real time; below 19.9 s they run
# ahead of it.
# The click at Start is played to its end before the timer starts, so the program gets
# no sound device here and the time measured is the run's alone.
# Usage: scripts/time_pendulum_run.sh [path to quorvex] (default build/quorvex)
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/quorvex}
[ -x "$bin" ] || { echo "no program at $bin (build it first)" >&2; exit 2; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
export QX_DATA_DIR=${QX_DATA_DIR:-$(cd "$(dirname "$bin")" && pwd)/share/quorvex}
export PULSE_SERVER=unix:/nonexistent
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

start=$(date +%s.%N)
xdotool click 1
sleep 19.5 # keys sent during the run would only compete with it
until xdotool search --onlyvisible --name '^Print Plots$' >/dev/null 2>&1; do
    xdotool key --window "$pend" --clearmodifiers alt+p 2>/dev/null || true
    sleep 0.02
    if (($(date +%s) - ${start%.*} > 60)); then e2e_fail "the run did not end within 60 s"; fi
done
end=$(date +%s.%N)

elapsed=$(echo "$end - $start" | bc -l)
printf 'pendulum run: %.2f s of wall time for 20.00 s simulated\n' "$elapsed"
if (($(echo "$elapsed > 20.8 || $elapsed < 19.9" | bc -l))); then
    echo "pendulum run: outside 19.9 .. 20.8 s" >&2
    exit 1
fi
