#!/usr/bin/env bash
# Times the game's start to its first frame against the floor: a bare SDL
# program that opens a window and the same kind of renderer and presents one
# frame (benchmarks/bare_window_frame.cpp). Both say when their first frame
# was on screen ("First frame on screen (system clock N ns)"; the game with
# --verbose); the time from exec to that moment is taken over repeated
# whole-process runs, and the medians and their ratio are printed. The
# headless figure is the whole run of one frame, exec to exit.
#
#   tools/perf/first-frame.sh [BUILD_DIR] [RUNS]
#
# Uses the display in DISPLAY, or starts a virtual one (Xvfb) when there is none.
set -euo pipefail

build=${1:-build/release}
runs=${2:-9}
game="$build/paperdoll"
bare="$build/benchmarks/bare_window_frame"
for program in "$game" "$bare"; do
  [ -x "$program" ] || { echo "no $program: build the release preset first" >&2; exit 1; }
done

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb > /dev/null || { echo "no DISPLAY and no Xvfb" >&2; exit 1; }
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2> /dev/null || true' EXIT
  sleep 1
fi

data=$(mktemp -d)
trap 'rm -rf "$data"; [ -n "${xvfb:-}" ] && kill $xvfb 2> /dev/null || true' EXIT

# Milliseconds from exec to the first frame on screen of one run of the command.
first_frame_ms() {
  local start output shown
  start=$(date +%s%N)
  output=$("$@" 2>&1) || { echo "failed: $*" >&2; exit 1; }
  shown=$(grep -o 'First frame on screen (system clock [0-9]* ns)' <<< "$output" | grep -o '[0-9][0-9]*' | head -1)
  [ -n "$shown" ] || { echo "no first-frame line from: $*" >&2; exit 1; }
  echo $(((shown - start) / 1000000))
}

# Milliseconds of one whole run of the command, exec to exit.
time_ms() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
  local how=$1
  shift
  for _ in $(seq "$runs"); do "$how" "$@"; done | median
}

"$game" --frames 1 --consent yes --data-dir "$data" > /dev/null 2>&1 # a first launch sets the store up
bare_ms=$(measure first_frame_ms "$bare")
window_ms=$(measure first_frame_ms "$game" --verbose --frames 1 --consent yes --data-dir "$data")
headless_ms=$(measure time_ms "$game" --headless --frames 1 --consent yes --data-dir "$data")
echo "bare SDL window frame: ${bare_ms} ms (median of $runs)"
echo "game window frame:     ${window_ms} ms"
echo "game headless run of one frame: ${headless_ms} ms"
awk -v g="$window_ms" -v b="$bare_ms" 'BEGIN { printf "window ratio:          %.2f\n", g / b }'
