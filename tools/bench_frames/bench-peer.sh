#!/usr/bin/env bash
# The viewer side by side with a peer program and an empty frame, on one virtual display with
# Mesa's software renderer, in interleaved rounds. Not part of the test suite.
#
#   tools/bench_frames/bench-peer.sh [--rounds 3] [--warm 2] [--span 4] [--paced] [--scenes]
#                                    [--styles] [--compare OTHER_BUILD_DIR]
#
# Each case is started afresh in every round: the time from launch to its first buffer swap is
# taken, then after --warm seconds the swaps, the fragments shaded and the processor time (user
# + system, from /proc) are sampled over --span seconds. Frames are counted at glXSwapBuffers by
# a preloaded counter, the same for every program, which also counts each frame's fragments
# with a pipeline statistics query. The processor time is split into the program's main thread
# and the rest (the renderer's raster threads). Printed: the median of each figure over the
# rounds, then the ratios the viewer is judged by, each the median of the ratios taken within a
# round, with their smallest and largest. The panel's share is measured a second way, within
# one run of the viewer: slices with and without the panel (F5) alternate, so that the drift of
# the machine's speed between runs does not swamp a difference of a few percent.
#
# The peer draws the same model in the same window, held still (--no-wander), so that its
# picture is about the size of the viewer's; the fragment column shows how far apart they are.
# --styles adds each style alone on model 75 without the panel, to set their raster time per
# million fragments side by side.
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
. "$root/tools/bench_frames/bench-workspace.sh"
build=${ZV_BUILD_DIR:-$root/build}
rounds=3
warm=2
span=4
paced=0
scenes=0
styles=0
compare=
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift ;;
    --warm) warm=$2; shift ;;
    --span) span=$2; shift ;;
    --paced) paced=1 ;;
    --scenes) scenes=1 ;;
    --styles) styles=1 ;;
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

bench_workspace bench
fail() { echo "bench-peer.sh: $*" >&2; exit 1; }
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
[ -n "$peer" ] && add_case peer "$peer --window --geometry 800x600 --delay 0 --no-titles --no-wander --which 'great dirhombicosidodecahedron'"
add_case empty "$empty"
if [ "$styles" = 1 ]; then
  for style in uniform dual morph trunc net; do
    add_case "style-$style" "$viewer $viewer_args --overlay off --style $style --amount 0.5"
  done
fi
if [ "$scenes" = 1 ]; then
  add_case grid "$viewer -s -w --size 800x600 --scene grid"
  add_case solar "$viewer -s -w --size 800x600 --scene solar"
  add_case paint "$viewer -s -w --size 800x600 --scene paint"
fi

# Frames swapped so far (0 before the first), the wall-clock time of the first swap in ns, the
# fragments counted so far and the frames they cover.
read_frames() {
  local f=0 t=0 g=0 c=0
  [ -s "$work/frames.txt" ] && read -r f t g c <"$work/frames.txt"
  echo "${f:-0} ${t:-0} ${g:-0} ${c:-0}"
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }
main_ticks() { awk '{ print $14 + $15 }' "/proc/$1/task/$1/stat" 2>/dev/null; }

# Starts the command line $1 from the scratch folder with the frame counter, unpaced unless
# --paced was given; its process is in $program_pid.
start_program() {
  (
    cd "$work" || exit 126
    export ZV_FRAME_FILE=$work/frames.txt LD_PRELOAD=$work/frame_counter.so ZV_FRAGMENT_QUERY=1
    [ "$paced" = 1 ] || export ZV_UNPACED=1
    eval "exec $1" >/dev/null 2>&1 </dev/null
  ) &
  program_pid=$!
}

# One measurement: prints "launch_ms fps cpu_ms_per_frame cpu_percent main_ms_per_frame
# render_ms_per_frame kfragments_per_frame" ("-" for a figure that could not be taken).
measure() {
  local command=$1
  rm -f "$work/frames.txt"
  local start
  start=$(date +%s%N)
  start_program "$command"
  local frames first end=$((SECONDS + 20))
  while :; do
    read -r frames first _ <<<"$(read_frames)"
    [ "$frames" -gt 0 ] && break
    [ $SECONDS -lt $end ] || { kill -9 $program_pid; wait $program_pid 2>/dev/null; program_pid=; echo "- - - - - - -"; return; }
    sleep 0.01
  done
  local launch=$(((first - start) / 1000000))
  sleep "$warm"
  local f0 c0 m0 t0 g0 n0 f1 c1 m1 t1 g1 n1
  read -r f0 _ g0 n0 <<<"$(read_frames)"; c0=$(cpu_ticks $program_pid); m0=$(main_ticks $program_pid); t0=$(date +%s%N)
  sleep "$span"
  read -r f1 _ g1 n1 <<<"$(read_frames)"; c1=$(cpu_ticks $program_pid); m1=$(main_ticks $program_pid); t1=$(date +%s%N)
  kill -9 $program_pid 2>/dev/null
  wait $program_pid 2>/dev/null
  program_pid=
  awk -v l="$launch" -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v m="$((m1 - m0))" -v t="$((t1 - t0))" -v k="$ticks" \
    -v g="$((g1 - g0))" -v n="$((n1 - n0))" 'BEGIN {
    s = t / 1e9; cpu = c / k; per = "-"; main = "-"; rest = "-"; frag = "-"
    if (f > 0) {
      per = sprintf("%.2f", 1000 * cpu / f)
      main = sprintf("%.2f", 1000 * m / k / f)
      rest = sprintf("%.2f", 1000 * (c - m) / k / f)
    }
    if (n > 0) frag = sprintf("%.1f", g / n / 1000)
    printf "%d %.1f %s %.0f %s %s %s\n", l, f / s, per, 100 * cpu / s, main, rest, frag }'
}

# Waits until the program has swapped $1 more frames (at most 20 seconds).
wait_frames() {
  local f0 f end=$((SECONDS + 20))
  read -r f0 _ <<<"$(read_frames)"
  while :; do
    read -r f _ <<<"$(read_frames)"
    [ "$f" -ge $((f0 + $1)) ] || [ $SECONDS -ge $end ] && return
    sleep 0.01
  done
}

# One slice of the running program: prints "cpu_ms_per_frame main_ms_per_frame kfragments_per_frame".
slice() {
  local f0 c0 m0 g0 n0 f1 c1 m1 g1 n1
  read -r f0 _ g0 n0 <<<"$(read_frames)"; c0=$(cpu_ticks $program_pid); m0=$(main_ticks $program_pid)
  sleep "$1"
  read -r f1 _ g1 n1 <<<"$(read_frames)"; c1=$(cpu_ticks $program_pid); m1=$(main_ticks $program_pid)
  awk -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v m="$((m1 - m0))" -v g="$((g1 - g0))" -v n="$((n1 - n0))" -v k="$ticks" \
    'BEGIN { if (f <= 0 || n <= 0) { print "- - -"; exit }
      printf "%.3f %.3f %.1f\n", 1000 * c / k / f, 1000 * m / k / f, g / n / 1000 }'
}

# The panel's share measured within one run of the viewer as it opens: slices with the panel
# and without it (F5 hides and shows it) alternate, so that the machine's drift between runs
# falls on neither side. Prints a line per pair of slices: "on/off cpu per frame, on/off main
# thread, on/off fragments".
measure_panel_toggle() {
  rm -f "$work/frames.txt"
  start_program "$viewer $viewer_args"
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvane version' 2>/dev/null | head -n 1)
  if [ -n "$window" ]; then
    sleep "$warm"
    local half on off
    half=$(awk -v s="$span" 'BEGIN { print s / 2 }')
    for _ in 1 2 3; do
      on=$(slice "$half")
      xdotool key --window "$window" F5 2>/dev/null
      wait_frames 10
      off=$(slice "$half")
      xdotool key --window "$window" F5 2>/dev/null
      wait_frames 10
      awk -v a="$on" -v b="$off" 'BEGIN { split(a, x); split(b, y)
        if (x[1] == "-" || y[1] == "-" || y[1] == 0 || y[2] == 0 || y[3] == 0) { print "- - -"; exit }
        printf "%.4f %.4f %.4f\n", x[1] / y[1], x[2] / y[2], x[3] / y[3] }'
    done
  fi
  kill -9 $program_pid 2>/dev/null
  wait $program_pid 2>/dev/null
  program_pid=
}

declare -A results
toggled=
for ((round = 1; round <= rounds; ++round)); do
  for i in "${!names[@]}"; do
    results[${names[$i]}]+="$(measure "${commands[$i]}")"$'\n'
  done
  toggled+="$(measure_panel_toggle)"$'\n'
  echo "round $round of $rounds done" >&2
done

# Median of column $2 of the rows in $1.
median() { awk -v c="$2" '$c != "-" { print $c }' <<<"$1" | sort -g | awk '{ v[NR] = $1 } END {
  if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A launch fps cpf cps mpf rpf frag
echo
printf "%-14s %9s %7s %12s %6s %12s %12s %10s %12s\n" case "launch ms" fps "cpu ms/frame" "cpu %" \
  "main ms/fr" "render ms/fr" "kfrag/fr" "render ms/Mfrag"
for name in "${names[@]}"; do
  launch[$name]=$(median "${results[$name]}" 1)
  fps[$name]=$(median "${results[$name]}" 2)
  cpf[$name]=$(median "${results[$name]}" 3)
  cps[$name]=$(median "${results[$name]}" 4)
  mpf[$name]=$(median "${results[$name]}" 5)
  rpf[$name]=$(median "${results[$name]}" 6)
  frag[$name]=$(median "${results[$name]}" 7)
  per_mfrag=$(awk -v r="${rpf[$name]}" -v g="${frag[$name]}" 'BEGIN {
    if (r == "-" || g == "-" || g == 0) print "-"; else printf "%.2f", r / (g / 1000) }')
  printf "%-14s %9s %7s %12s %6s %12s %12s %10s %12s\n" "$name" "${launch[$name]}" "${fps[$name]}" "${cpf[$name]}" \
    "${cps[$name]}" "${mpf[$name]}" "${rpf[$name]}" "${frag[$name]}" "$per_mfrag"
done

# The numbers on standard input as "median [smallest-largest]", each with an x.
summary() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2fx [%.2f-%.2f]", m, v[1], v[NR] }'
}
# The ratio a/b of column c, taken within each round: "median [smallest-largest]".
ratio() {
  paste <(awk -v c="$3" '{ print $c }' <<<"${results[$1]}") <(awk -v c="$3" '{ print $c }' <<<"${results[$2]}") |
    awk '$1 != "-" && $2 != "-" && $2 > 0 { print $1 / $2 }' | summary
}
# Column $2 of the ratio rows in $1: "median [smallest-largest]".
spread() { awk -v c="$2" '$c != "-" && $c != "" { print $c }' <<<"$1" | summary; }
has() { [ -n "${results[$1]:-}" ]; }
echo
echo "Ratios: median over rounds [smallest-largest]; columns: 1 launch, 2 fps, 3 cpu/frame, 5 main, 6 render, 7 fragments."
if has peer; then
  echo "fragments per frame, viewer without the panel / peer's:  $(ratio viewer-no2d peer 7)  (near 1: equal pictures)"
  echo "viewer without the panel, cpu per frame / peer's:        $(ratio viewer-no2d peer 3)"
  echo "viewer without the panel, main thread per frame / peer's: $(ratio viewer-no2d peer 5)"
  echo "viewer as it opens, cpu per frame / peer's:              $(ratio viewer-open peer 3)"
  echo "all five styles, cpu per frame / peer's:                 $(ratio viewer-all5 peer 3)"
fi
echo "the panel: cpu per frame as it opens / --overlay off:    $(ratio viewer-open viewer-no2d 3)  (goal 1.03x or less)"
echo "the panel: fragments as it opens / --overlay off:        $(ratio viewer-open viewer-no2d 7)"
echo "the panel toggled in one run (F5), cpu per frame on/off: $(spread "$toggled" 1)  (goal 1.03x or less)"
echo "the panel toggled in one run, main thread on/off:        $(spread "$toggled" 2)"
echo "the panel toggled in one run, fragments on/off:          $(spread "$toggled" 3)"
echo "dual alone, main thread per frame / as it opens:         $(ratio viewer-dual viewer-open 5)  (goal 1.5x or less)"
echo "dual alone, cpu per frame / as it opens:                 $(ratio viewer-dual viewer-open 3)"
echo "launch to first frame / empty frame's:                   $(ratio viewer-open empty 1)"
if [ -n "$compare" ]; then
  echo
  for case in open all5 dual no2d; do
    echo "after/before, $case: launch $(ratio "viewer-$case" "before-$case" 1), fps $(ratio "viewer-$case" "before-$case" 2), cpu per frame $(ratio "viewer-$case" "before-$case" 3), main $(ratio "viewer-$case" "before-$case" 5)"
  done
fi
