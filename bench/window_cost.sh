#!/usr/bin/env bash
# Window cost under a virtual X server (no GPU): CPU seconds per wall second and resident memory of
# the game in the Woods stage with the plane flying and firing, next to a bare SDL2 window of the
# same size, renderer and frame cap; and process start to first presented frame (warm start).
#
# usage: bench/window_cost.sh [seconds] [zorvik binary ...]
#   defaults: 10 s, build/release/app/zorvik. Several binaries are measured one after another
#   (to compare two builds side by side). SCENE=Lava picks another stage scene (default Woods).
#   Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_MEASURE=${1:-10}
shift || true
GAMES=("$@")
[ ${#GAMES[@]} -eq 0 ] && GAMES=(build/release/app/zorvik)
BARE=build/release/bench/zorvik_bare_window
SIZE=540x960
SCENE=${SCENE:-Woods}
for tool in Xvfb xdotool; do command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 1; }; done
[ -x "$BARE" ] || { echo "build $BARE first (cmake --build --preset release)" >&2; exit 1; }

DISPLAY_NUM=:$((90 + RANDOM % 100))
Xvfb "$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
WORK=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null || true; rm -rf "$WORK"' EXIT
export DISPLAY=$DISPLAY_NUM
unset WAYLAND_DISPLAY
sleep 1
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
hz=$(getconf CLK_TCK)

# measure PID LABEL: CPU-s per wall second over SECONDS_TO_MEASURE, then resident memory.
measure() {
  local pid=$1 label=$2
  local c0 c1 t0 t1
  c0=$(ticks "$pid"); t0=$(date +%s%N)
  sleep "$SECONDS_TO_MEASURE"
  c1=$(ticks "$pid"); t1=$(date +%s%N)
  awk -v c=$((c1 - c0)) -v hz="$hz" -v t=$((t1 - t0)) -v rss="$(rss_mb "$pid")" -v label="$label" \
    'BEGIN { printf "%-40s %.3f CPU-s/s  %6.1f MB resident\n", label, c / hz / (t / 1e9), rss }'
}

"$BARE" "$SIZE" 60 &
pid=$!
sleep 2
measure $pid "bare SDL2 window $SIZE"
kill $pid; wait $pid 2>/dev/null || true

for game in "${GAMES[@]}"; do
  data="$WORK/data-$RANDOM"
  # A first start to warm the caches and let the game remember its renderer for this display.
  "$game" --frames 2 --data-dir "$data" --windowed "$SIZE" >/dev/null 2>&1 || true

  "$game" --scene "$SCENE" --seed 7 --data-dir "$data" --windowed "$SIZE" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  wid=$(xdotool search --sync --pid $pid --name Zorvik | head -1)
  # Tap the start circle and keep the finger down: normal time, every gun firing.
  xdotool mousemove --window "$wid" 270 605 mousedown 1
  sleep 2
  measure $pid "$game ($SCENE, flying)"
  xdotool mouseup 1 || true
  kill $pid; wait $pid 2>/dev/null || true

  # Warm start to the first presented frame: the game logs the clock when ZORVIK_FIRST_FRAME_CLOCK
  # is set; a build without that log is timed to its exit after one frame (an upper bound).
  firsts=() exits=()
  for i in 1 2 3 4 5 6 7; do
    t0=$(date +%s%N)
    out=$(ZORVIK_FIRST_FRAME_CLOCK=1 "$game" --frames 1 --data-dir "$data" --windowed "$SIZE" 2>&1 || true)
    t1=$(date +%s%N)
    exits+=($(((t1 - t0) / 1000000)))
    at=$(sed -n 's/.*first frame presented at \([0-9]*\) ns.*/\1/p' <<<"$out")
    [ -n "$at" ] && firsts+=($(((at - t0) / 1000000)))
  done
  median() { printf '%s\n' "$@" | sort -n | sed -n "$(((${#@} + 1) / 2))p"; }
  line="$(printf '%-40s' "$game (start)") to exit after 1 frame: median $(median "${exits[@]}") ms"
  [ ${#firsts[@]} -gt 0 ] && line+=", to first present: median $(median "${firsts[@]}") ms"
  echo "$line"
done
