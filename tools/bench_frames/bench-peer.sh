#!/usr/bin/env bash
# The viewer side by side with a peer program and an empty frame, on one virtual display with
# Mesa's software renderer, in interleaved rounds. Not part of the test suite.
#
#   tools/bench_frames/bench-peer.sh [--rounds 3] [--warm 2] [--span 4] [--paced] [--scenes]
#                                    [--compare OTHER_BUILD_DIR]
#
# Each case is started afresh in every round: the time from launch to its first buffer swap is
# taken, then after --warm seconds the swaps and the process's processor time (user + system,
# all threads, from /proc/PID/stat) are sampled over --span seconds. Frames are counted at
# glXSwapBuffers by a preloaded counter, the same for every program. Printed: the median of each
# figure over the rounds, and the ratios the viewer is judged by.
#
# The viewer runs with ZV_UNPACED=1 (as fast as it can) unless --paced is given; --paced also
# prints the processor time per second of each case. --scenes adds the grid, solar system and
# paint scenes. --compare adds the viewer cases of another build (say, of the commit before a
# change) as before-open, before-all5, before-dual and before-no2d, in the same rounds, and prints
# the after/before ratios. The peer is the `polyhedra` hack of Debian's xscreensaver-gl-extra package; when
# it is missing the script says how to install it and leaves it out.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/xvfb.sh"
build=${ZV_BUILD_DIR:-$root/build}
rounds=3
warm=2
span=4
paced=0
scenes=0
compare=
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift ;;
    --warm) warm=$2; shift ;;
    --span) span=$2; shift ;;
    --paced) paced=1 ;;
    --scenes) scenes=1 ;;
    --compare) compare=$2; shift ;;
    *) echo "bench-peer.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
viewer=$build/zorvane
empty=$build/tools/bench_frames/empty_frame
peer=/usr/libexec/xscreensaver/polyhedra
[ -z "$compare" ] || compare=$compare/zorvane
for program in "$viewer" "$empty" $compare; do
  [ -x "$program" ] || { echo "bench-peer.sh: no $program (run scripts/build.sh)" >&2; exit 2; }
done
if [ ! -x "$peer" ]; then
  echo "bench-peer.sh: no $peer; install it with: apt-get install xscreensaver-gl-extra" >&2
  peer=
fi

work=$(mktemp -d /tmp/zorvane-bench-XXXXXX)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "bench-peer.sh: $*" >&2; exit 1; }

for dir in "$root"/data/*/; do cp -r "$dir" "$work/"; done
build_frame_counter "$work/frame_counter.so" || fail "frame counter build"

start_xvfb || fail "no virtual display"
export LIBGL_ALWAYS_SOFTWARE=1
ticks=$(getconf CLK_TCK)

# The cases: a name and the command line, run from the scratch copy of data/.
names=()
commands=()
add_case() { names+=("$1"); commands+=("$2"); }
viewer_args="-s -w --size 800x600 --model 75"
add_case viewer-open "$viewer $viewer_args"
add_case viewer-all5 "$viewer $viewer_args --style uniform,dual,morph,trunc,net"
add_case viewer-dual "$viewer $viewer_args --style dual"
add_case viewer-no2d "$viewer $viewer_args --overlay off"
if [ -n "$compare" ]; then
  add_case before-open "$compare $viewer_args"
  add_case before-all5 "$compare $viewer_args --style uniform,dual,morph,trunc,net"
  add_case before-dual "$compare $viewer_args --style dual"
  add_case before-no2d "$compare $viewer_args --overlay off"
fi
[ -n "$peer" ] && add_case peer "$peer --window --geometry 800x600 --delay 0 --no-titles --which 'great dirhombicosidodecahedron'"
add_case empty "$empty"
if [ "$scenes" = 1 ]; then
  add_case grid "$viewer -s -w --size 800x600 --scene grid"
  add_case solar "$viewer -s -w --size 800x600 --scene solar"
  add_case paint "$viewer -s -w --size 800x600 --scene paint"
fi

# Frames swapped so far (0 before the first), and the wall-clock time of the first swap in ns.
read_frames() { local f=0 t=0; [ -s "$work/frames.txt" ] && read -r f t <"$work/frames.txt"; echo "${f:-0} ${t:-0}"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }

# One measurement: prints "launch_ms fps cpu_ms_per_frame cpu_percent".
measure() {
  local command=$1
  rm -f "$work/frames.txt"
  local start
  start=$(date +%s%N)
  (
    cd "$work" || exit 126
    export ZV_FRAME_FILE=$work/frames.txt LD_PRELOAD=$work/frame_counter.so
    [ "$paced" = 1 ] || export ZV_UNPACED=1
    eval "exec $command" >/dev/null 2>&1 </dev/null
  ) &
  program_pid=$!
  local frames first end=$((SECONDS + 20))
  while :; do
    read -r frames first <<<"$(read_frames)"
    [ "$frames" -gt 0 ] && break
    [ $SECONDS -lt $end ] || { kill -9 $program_pid; wait $program_pid 2>/dev/null; program_pid=; echo "- - - -"; return; }
    sleep 0.01
  done
  local launch=$(((first - start) / 1000000))
  sleep "$warm"
  local f0 c0 t0 f1 c1 t1
  read -r f0 _ <<<"$(read_frames)"; c0=$(cpu_ticks $program_pid); t0=$(date +%s%N)
  sleep "$span"
  read -r f1 _ <<<"$(read_frames)"; c1=$(cpu_ticks $program_pid); t1=$(date +%s%N)
  kill -9 $program_pid 2>/dev/null
  wait $program_pid 2>/dev/null
  program_pid=
  awk -v l="$launch" -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v t="$((t1 - t0))" -v k="$ticks" 'BEGIN {
    s = t / 1e9; cpu = c / k; per = "-"
    if (f > 0) per = sprintf("%.2f", 1000 * cpu / f)
    printf "%d %.1f %s %.0f\n", l, f / s, per, 100 * cpu / s }'
}

declare -A results
for ((round = 1; round <= rounds; ++round)); do
  for i in "${!names[@]}"; do
    results[${names[$i]}]+="$(measure "${commands[$i]}")"$'\n'
  done
  echo "round $round of $rounds done" >&2
done

# Median of column $2 of the rows in $1.
median() { awk -v c="$2" '$c != "-" { print $c }' <<<"$1" | sort -g | awk '{ v[NR] = $1 } END {
  if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A launch fps cpf cps
echo
printf "%-12s %10s %8s %14s %10s\n" case "launch ms" fps "cpu ms/frame" "cpu %"
for name in "${names[@]}"; do
  launch[$name]=$(median "${results[$name]}" 1)
  fps[$name]=$(median "${results[$name]}" 2)
  cpf[$name]=$(median "${results[$name]}" 3)
  cps[$name]=$(median "${results[$name]}" 4)
  printf "%-12s %10s %8s %14s %10s\n" "$name" "${launch[$name]}" "${fps[$name]}" "${cpf[$name]}" "${cps[$name]}"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2fx", a / b }'; }
echo
if [ -n "$peer" ]; then
  echo "viewer as it opens, cpu per frame / peer's:   $(ratio "${cpf[viewer-open]}" "${cpf[peer]}")  (goal 0.8x or less)"
  echo "viewer as it opens, frame rate / peer's:      $(ratio "${fps[viewer-open]}" "${fps[peer]}")  (goal 3x or more)"
  echo "all five styles, cpu per frame / peer's:      $(ratio "${cpf[viewer-all5]}" "${cpf[peer]}")  (goal 3x or less)"
  echo "all five styles, frame rate / peer's:         $(ratio "${fps[viewer-all5]}" "${fps[peer]}")  (goal 1.0x or more)"
fi
echo "dual alone, cpu per frame / viewer as it opens: $(ratio "${cpf[viewer-dual]}" "${cpf[viewer-open]}")  (goal 1.1x or less)"
echo "launch to first frame / empty frame's:        $(ratio "${launch[viewer-open]}" "${launch[empty]}")  (goal 1.2x or less)"
echo "the panel's share: cpu per frame as it opens / without the overlay: $(ratio "${cpf[viewer-open]}" "${cpf[viewer-no2d]}")"
if [ -n "$compare" ]; then
  echo
  for case in open all5 dual no2d; do
    echo "after/before, $case: launch $(ratio "${launch[viewer-$case]}" "${launch[before-$case]}"), fps $(ratio "${fps[viewer-$case]}" "${fps[before-$case]}"), cpu per frame $(ratio "${cpf[viewer-$case]}" "${cpf[before-$case]}")"
  done
fi
