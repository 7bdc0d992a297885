#!/usr/bin/env bash
# Where the viewer's start-up goes: runs it --runs times on a virtual display with Mesa's software
# renderer and prints, for each step from launch to the first frame, the median time the step took
# and the median time from the start of the process to its end. Not part of the test suite.
#
#   tools/bench_frames/bench-startup.sh [--runs 7] [--compare OTHER_BUILD_DIR] [viewer arguments ...]
#
# The steps are the program's own marks (ZV_STARTUP_TIMES=1): the display and OpenGL context,
# the OpenGL state, the face pictures, the catalogue, each scene, the shell's menus, and the
# first frame (its drawing, and the upload of every picture it shows), each with the processor
# time the main thread spent in it (the renderer's threads not counted); "total" is the main
# thread's processor time up to the first frame. Without arguments the
# viewer opens as the frame benchmark runs it: 800x600, model 75.
#
# Each run of the viewer is followed by a run of the empty GLUT program (empty_frame), and the
# preloaded frame counter takes the processor time each had used at its first buffer swap (every
# thread, and the main thread alone); the ratios viewer / empty are taken within each run and
# printed as the median with the smallest and largest. "own start-up code" is the main thread's
# processor time from the end of "gl-state" to the end of "shell-menus" (the face pictures, the
# catalogue, the scenes and the menus). --compare runs the viewer of a second build (say, of the
# commit before a change) in the same runs, after the empty program, and prints its figures too.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/xvfb.sh"
. "$root/tools/bench_frames/bench-workspace.sh"
build=${ZV_BUILD_DIR:-$root/build}
runs=7
compare=
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2 ;;
    --compare) compare=$2 ;;
    *) break ;;
  esac
  shift 2
done
[ $# -gt 0 ] || set -- -s -w --size 800x600 --model 75
viewer=$build/zorvane
empty=$build/tools/bench_frames/empty_frame
for program in "$viewer" "$empty" ${compare:+"$compare/zorvane"}; do
  [ -x "$program" ] || { echo "bench-startup.sh: no $program (run scripts/build.sh)" >&2; exit 2; }
done
bench_workspace startup

# Runs a program from the scratch folder with the frame counter until its first swap has been
# noted in $work/cpu-$1.txt ("process_ns main_thread_ns") and its standard error, in
# $work/err-$1.txt, holds a line matching $2 (when not empty), then ends it.
first_frame() {
  local name=$1 wanted=$2
  shift 2
  (cd "$work" && ZV_FIRST_FRAME_CPU_FILE="$work/cpu-$name.txt" LD_PRELOAD="$work/frame_counter.so" \
    exec "$@" 2>"$work/err-$name.txt" >/dev/null </dev/null) &
  program_pid=$!
  for _ in $(seq 400); do
    [ -s "$work/cpu-$name.txt" ] && { [ -z "$wanted" ] || grep -q "$wanted" "$work/err-$name.txt"; } && break
    sleep 0.05
  done
  kill -9 $program_pid 2>/dev/null
  wait $program_pid 2>/dev/null
  program_pid=
  [ -s "$work/cpu-$name.txt" ] || { echo "bench-startup.sh: $name showed no frame" >&2; exit 1; }
}

# Each viewer run writes "start-up <step> <ms> <main cpu ms>" lines after its first frame.
for ((run = 1; run <= runs; ++run)); do
  ZV_STARTUP_TIMES=1 first_frame "viewer$run" '^start-up first-frame' "$viewer" "$@"
  grep '^start-up' "$work/err-viewer$run.txt" >"$work/run$run.txt"
  grep -q '^start-up first-frame' "$work/run$run.txt" || { echo "bench-startup.sh: run $run wrote no times" >&2; exit 1; }
  first_frame "empty$run" '' "$empty"
  [ -z "$compare" ] || ZV_STARTUP_TIMES=1 first_frame "before$run" '^start-up first-frame' "$compare/zorvane" "$@"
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

# Per run of a build ($1: viewer or before): the first swap's processor time of every thread and
# of the main thread (ns), the empty program's two, and the own start-up code (ms).
first_frames() {
  for ((run = 1; run <= runs; ++run)); do
    own=$(awk '$2 == "gl-state" { s = $4 } $2 == "shell-menus" { e = $4 } END { print e - s }' "$work/err-$1$run.txt")
    echo "$(cat "$work/cpu-$1$run.txt") $(cat "$work/cpu-empty$run.txt") $own"
  done
}
# Column c of $work/first.txt in ms (ns with n=1), or with d > 0 the ratio of columns c / d taken
# within each run: "median [smallest-largest]", a ratio's median followed by an x.
spread() { awk -v c="$1" -v d="$2" -v n="${3:-1}" '{ print d ? $c / $d : $c / (n ? 1e6 : 1) }' "$work/first.txt" | sort -g |
  awk -v x="$([ "$2" = 0 ] || echo x)" '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f%s [%.2f-%.2f]", m, x, v[1], v[NR] }'; }
for build_name in viewer ${compare:+before}; do
  first_frames "$build_name" >"$work/first.txt"
  echo
  echo "$build_name ($([ "$build_name" = viewer ] && echo "$build" || echo "$compare")), ms: median [smallest-largest] over $runs runs"
  echo "  own start-up code, main thread:              $(spread 5 0 0)  (goal 20 or less)"
  echo "  processor time to the first swap, every thread: $(spread 1 0)"
  echo "  the empty program's, every thread:           $(spread 3 0)"
  echo "  viewer / empty, every thread:                $(spread 1 3)  (goal 1.3x or less)"
  echo "  processor time to the first swap, main thread: $(spread 2 0)"
  echo "  the empty program's, main thread:            $(spread 4 0)"
  echo "  viewer / empty, main thread:                 $(spread 2 4)"
done
