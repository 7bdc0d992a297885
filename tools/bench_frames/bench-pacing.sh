#!/usr/bin/env bash
# How evenly each scene's frames come, paced as it runs for a person: runs the viewer's four
# scenes (800x600, the viewer on model 75) one after the other, each for --warm seconds of
# start-up that are left out and then --span seconds, on a virtual display with Mesa's software
# renderer, and prints for each the intervals between buffer swaps (timed by the preloaded frame
# counter): their number, the 99th percentile and the longest in ms, and how many were over 20,
# 25 and 34 ms. Not part of the test suite; a busy machine shows its own stalls here, so give
# the load (uptime) with the figures.
#
#   tools/bench_frames/bench-pacing.sh [--span 60] [--warm 3] [SCENE ...]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/xvfb.sh"
. "$root/tools/bench_frames/bench-workspace.sh"
build=${ZV_BUILD_DIR:-$root/build}
span=60
warm=3
while [ $# -gt 0 ]; do
  case $1 in
    --span) span=$2; shift 2 ;;
    --warm) warm=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || set -- polyballs grid solar paint
viewer=$build/zorvane
[ -x "$viewer" ] || { echo "bench-pacing.sh: no $viewer (run scripts/build.sh)" >&2; exit 2; }

bench_workspace pacing

printf "%-10s %10s %8s %8s %8s %8s %8s\n" scene intervals "p99 ms" "max ms" ">20 ms" ">25 ms" ">34 ms"
for scene in "$@"; do
  (
    cd "$work" || exit 126
    export LD_PRELOAD=$work/frame_counter.so ZV_INTERVAL_FILE=$work/intervals.txt ZV_INTERVAL_AFTER_MS=$((warm * 1000))
    exec "$viewer" -s -w --size 800x600 --model 75 --scene "$scene" >/dev/null 2>&1 </dev/null
  ) &
  program_pid=$!
  sleep $((warm + span))
  row="- - - - - -"
  [ -s "$work/intervals.txt" ] && read -r -a fields <"$work/intervals.txt" && row="${fields[*]}"
  kill -9 $program_pid 2>/dev/null
  wait $program_pid 2>/dev/null
  program_pid=
  rm -f "$work/intervals.txt"
  # shellcheck disable=SC2086
  printf "%-10s %10s %8s %8s %8s %8s %8s\n" "$scene" $row
done
