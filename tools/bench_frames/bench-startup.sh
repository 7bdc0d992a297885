#!/usr/bin/env bash
# Where the viewer's start-up goes: runs it --runs times on a virtual display with Mesa's software
# renderer and prints, for each step from launch to the first frame, the median time the step took
# and the median time from the start of the process to its end. Not part of the test suite.
#
#   tools/bench_frames/bench-startup.sh [--runs 7] [viewer arguments ...]
#
# The steps are the program's own marks (ZV_STARTUP_TIMES=1): the display and OpenGL context,
# the OpenGL state, the face pictures, the catalogue, each scene, the shell's menus, and the
# first frame (its drawing, and the upload of every picture it shows), each with the processor
# time the main thread spent in it (the renderer's threads not counted); "total" is the main
# thread's processor time up to the first frame. Without arguments the
# viewer opens as the frame benchmark runs it: 800x600, model 75.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/xvfb.sh"
build=${ZV_BUILD_DIR:-$root/build}
runs=7
if [ "${1:-}" = --runs ]; then
  runs=$2
  shift 2
fi
[ $# -gt 0 ] || set -- -s -w --size 800x600 --model 75
viewer=$build/zorvane
[ -x "$viewer" ] || { echo "bench-startup.sh: no $viewer (run scripts/build.sh)" >&2; exit 2; }

work=$(mktemp -d /tmp/zorvane-startup-XXXXXX)
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
for dir in "$root"/data/*/; do cp -r "$dir" "$work/"; done
start_xvfb || { echo "bench-startup.sh: no virtual display" >&2; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=1

# Each run writes "start-up <step> <ms>" lines after its first frame and is then ended.
for ((run = 1; run <= runs; ++run)); do
  (cd "$work" && ZV_STARTUP_TIMES=1 exec "$viewer" "$@" 2>"$work/run$run.txt" >/dev/null </dev/null) &
  pid=$!
  for _ in $(seq 200); do
    grep -q '^start-up first-frame' "$work/run$run.txt" 2>/dev/null && break
    sleep 0.05
  done
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  grep -q '^start-up first-frame' "$work/run$run.txt" || { echo "bench-startup.sh: run $run showed no frame" >&2; exit 1; }
done

# One row per step: its name, then per run the ms the step took, the ms at its end and the
# main thread's processor ms the step took.
cat "$work"/run*.txt | awk '$1 == "start-up" {
    run = (FNR == 1 || $2 == "command-line") ? run + 1 : run
    took = $3 - ((run in last) ? last[run] : 0); last[run] = $3
    used = $4 - ((run in lastcpu) ? lastcpu[run] : 0); lastcpu[run] = $4
    if (!($2 in seen)) { seen[$2] = 1; order[++n] = $2 }
    took_of[$2] = took_of[$2] " " took; end_of[$2] = end_of[$2] " " $3; cpu_of[$2] = cpu_of[$2] " " used
    total[run] = $4 }
  END { for (i = 1; i <= n; ++i) print order[i] "|" took_of[order[i]] "|" end_of[order[i]] "|" cpu_of[order[i]]
        for (r in total) all = all " " total[r]; print "total|||" all }' >"$work/steps.txt"
median() { tr ' ' '\n' | awk 'NF' | sort -g | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf "%-14s %10s %10s %10s   (medians of %d runs, ms)\n" step took "ends at" "main cpu" "$runs"
while IFS='|' read -r step took ends cpu; do
  [ "$step" = total ] && { printf "%-14s %10s %10s %10s\n" "$step" "" "" "$(median <<<"$cpu")"; continue; }
  printf "%-14s %10s %10s %10s\n" "$step" "$(median <<<"$took")" "$(median <<<"$ends")" "$(median <<<"$cpu")"
done <"$work/steps.txt"
