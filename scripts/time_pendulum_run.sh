#!/usr/bin/env bash
# Times a real Pendulum run left alone: the program under a private X server, Start
# clicked, and the clock stopped when the finished run lets Print Plots ask its question
# (the question's window mapped, as the X server tells it).
# A run is 200 ticks of 0.1 s, ended by the 201st, so about 20.1 s is right; each tick
# also starts a little late (timer latency), and the click and the look for the question
# add some hundredths. Beyond 20.8 s the ticks fall behind real time; below 19.9 s they run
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

xdotool click --delay 1 1
start=${EPOCHREALTIME/,/.} # the click has gone to the server: a fork for date would come first
sleep 19.8 # clicks sent during the run would only compete with it
# The question is watched for by one listener, and Print Plots clicked every 10 ms by one
# xdotool process: a process started per look or click would add its own start-up, and
# Alt+P would add the 100 ms a button shows itself pressed when its access key is used.
# Until the run ends the button is hidden and the clicks land on the bare form.
"$here/wait_for_window.py" "Print Plots" 40 >"$E2E_BASE/shown.time" &
watcher=$!
xdotool mousemove --window "$pend" $(((2640 + 787) / 15)) $(((5880 + 247) / 15))
clicks=()
for _ in $(seq 500); do clicks+=(click --delay 1 1 sleep 0.01); done
xdotool "${clicks[@]}" >/dev/null 2>&1 &
presser=$!
wait "$watcher" || e2e_fail "the run did not end within 60 s"
kill "$presser" 2>/dev/null || true
end=$(cat "$E2E_BASE/shown.time")

elapsed=$(echo "$end - $start" | bc -l)
printf 'pendulum run: %.2f s of wall time for 20.00 s simulated\n' "$elapsed"
if (($(echo "$elapsed > 20.8 || $elapsed < 19.9" | bc -l))); then
    echo "pendulum run: outside 19.9 .. 20.8 s" >&2
    exit 1
fi
