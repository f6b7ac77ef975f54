#!/usr/bin/env bash
# The process CPU of one Trajectories shot in the real window: the Release program under a
# private X server, with its sound going to a private PulseAudio null sink (or, with
# --quiet, to no sound server at all). Trajectories is opened from the launcher and "&Take
# Shot" pressed N times by its Alt key; each shot is timed from just before the key to a
# settle time after it, as the CPU all the program's threads spent meanwhile. The settle
# time covers the shot's sounds (1.1 s) and the second of silence the sound stream plays
# on before it pauses, so each shot is charged with everything it set going. The same
# interval without a shot is measured first, N times, and shown beside it: that is what
# the program spends doing nothing.
# Usage: bench/trajectories/measure_shots.sh [--skip-build] [--quiet] [N]   (N default 20)
#   QX_SHOT_SETTLE   seconds from the key to the reading after it (default 2.5)
#   QX_SHOT_BUILD    the Release build folder (default build-release; built from this tree
#                    unless --skip-build)
#   QX_SHOT_PICTURE  a PNG file for a screenshot after the last shot
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${QX_SHOT_BUILD:-"$root/build-release"}
skipBuild=0 quiet=0 shots=20
for a in "$@"; do
    case $a in
    --skip-build) skipBuild=1 ;;
    --quiet) quiet=1 ;;
    *) shots=$a ;;
    esac
done
settle=${QX_SHOT_SETTLE:-2.5}
note() { printf '[shots] %s\n' "$*" >&2; }

source "$root/scripts/deps"
QX_PACKAGES+=(pulseaudio pulseaudio-utils)
qx_install_missing >&2

if [ $skipBuild -eq 0 ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target quorvex -j "${QX_JOBS:-4}" >/dev/null
fi
data="$build/share/quorvex"
export QX_DATA_DIR="$data"

work=$(mktemp -d)
pids=()
finish() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# A private X server (display 70 and up) with a window manager.
display=70
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# A private sound server whose only output is a null sink, unless the run is quiet.
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if [ $quiet -eq 0 ]; then
    pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no -n \
        --load="module-null-sink sink_name=shots" \
        --load="module-native-protocol-unix socket=$work/pulse auth-anonymous=1" \
        --log-target=file:"$work/pulse.log" >/dev/null 2>&1 &
    pids+=($!)
    export PULSE_SERVER="unix:$work/pulse"
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
    pactl info >/dev/null 2>&1 || { note "the sound server did not start"; exit 1; }
else
    export PULSE_SERVER="unix:$work/no-sound-server"
fi

wait_window() { # <title>: prints the window id
    local end=$((SECONDS + 20)) id
    while [ $SECONDS -lt $end ]; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) &&
            [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    note "no window '$1'"
    return 1
}
# Nanoseconds on a CPU of every thread the process has now (/proc/PID/task/*/schedstat): a
# thread that ends between two readings takes its time with it (an interval can come out
# below zero), so the clock-tick total below, which keeps it, is shown as a check.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
# utime + stime in clock ticks, which counts threads that have ended too.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

base="$work/base"
mkdir -p "$base"
cp "$data/quorx4.ini" "$base/"
(cd "$base" && QT_QPA_PLATFORM=xcb exec "$build/quorvex" >/dev/null 2>&1) &
pid=$!
pids+=($pid)
launcher=$(wait_window "Quorvex, Version 4.0")
sleep 1
xdotool windowactivate --sync "$launcher" >/dev/null 2>&1 || true
# The Trajectories button: right column, third row (twips, 15 to the pixel).
xdotool mousemove --window "$launcher" $(((5520 + 1327) / 15)) $(((1560 + 307) / 15)) click 1
win=$(wait_window "Trajectories")
sleep 1
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool mousemove 0 0 # the pointer off the window, so no hover repaints
sleep 1

: >"$work/idle" && : >"$work/shot"
for _ in $(seq "$shots"); do
    a=$(cpu_ns "$pid")
    sleep "$settle"
    echo $(($(cpu_ns "$pid") - a)) >>"$work/idle"
done
t0=$(cpu_ticks "$pid")
for _ in $(seq "$shots"); do
    a=$(cpu_ns "$pid")
    xdotool key --clearmodifiers alt+t
    sleep "$settle"
    echo $(($(cpu_ns "$pid") - a)) >>"$work/shot"
done
t1=$(cpu_ticks "$pid")
if [ -n "${QX_SHOT_PICTURE:-}" ]; then import -window root "$QX_SHOT_PICTURE"; fi
kill -0 "$pid" 2>/dev/null || { note "the program ended during the shots"; exit 1; }

# Milliseconds: median, lowest, quartiles and highest of a column of nanoseconds.
stats() {
    sort -n | awk '{v[NR] = $1 / 1e6}
        function q(p,  i) { i = 1 + p * (NR - 1); return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
        END {printf "median %.2f ms (min %.2f, quartiles %.2f..%.2f, max %.2f)", q(0.5), v[1], q(0.25), q(0.75), v[NR]}'
}
mode=$([ $quiet -eq 0 ] && echo "with sound (null sink)" || echo "without sound")
hz=$(getconf CLK_TCK)
printf 'Trajectories shot CPU, real window, %s, %d shots, %s s each (%s, %d CPUs):\n' \
    "$mode" "$shots" "$settle" "$(date -u +%Y-%m-%d)" "$(nproc)"
printf '  shot:    %s\n' "$(stats <"$work/shot")"
printf '  idle:    %s\n' "$(stats <"$work/idle")"
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '  net:     %.2f ms per shot (median shot less median idle)\n' \
    "$(awk -v s="$(median <"$work/shot")" -v i="$(median <"$work/idle")" 'BEGIN {print (s - i) / 1e6}')"
printf '  all threads, ended ones too: %s ms per shot\n' \
    "$(awk -v t=$((t1 - t0)) -v hz="$hz" -v n="$shots" 'BEGIN {printf "%.1f", 1000 * t / hz / n}')"
printf '  shots (ms): %s\n' "$(awk '{printf "%.1f ", $1 / 1e6}' "$work/shot")"
