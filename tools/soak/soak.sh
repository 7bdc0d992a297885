#!/usr/bin/env bash
# Soak run of the real program: its own virtual display, a scratch copy of data/, every scene
# in turn, random keys, clicks, drags and window resizes for a given time, resident memory
# sampled throughout. Not part of the test suite.
#
#   tools/soak/soak.sh [--binary build-asan/zorvane] [--duration 300] [--seed N] [--keep]
#
# Fails when the program ends before it is told to quit, does not quit on Escape, writes a
# sanitizer report to stderr, or writes an OpenGL error line to its report. Prints the frames
# shown (counted at each buffer swap), the memory samples (first, after warm-up, highest,
# last) and fails when the last sample exceeds the warm-up one by more than 10% + 16 MB.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/xvfb.sh"
binary=$root/build-asan/zorvane
duration=300
seed=$$
keep=0
while [ $# -gt 0 ]; do
  case $1 in
    --binary) binary=$(realpath "$2"); shift ;;
    --duration) duration=$2; shift ;;
    --seed) seed=$2; shift ;;
    --keep) keep=1 ;;
    *) echo "soak.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$binary" ] || { echo "soak.sh: no program at $binary" >&2; exit 2; }
RANDOM=$seed

work=$(mktemp -d /tmp/zorvane-soak-XXXXXX)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
  stop_xvfb
  if [ "$keep" = 1 ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() { echo "SOAK FAILED: $*" >&2; exit 1; }

# Bounded wait: polls the condition every 0.1 s for at most $1 seconds.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# The runtime folders only: reports and captures of other runs stay behind.
for dir in "$root"/data/*/; do cp -r "$dir" "$work/"; done
build_frame_counter "$work/frame_counter.so" || fail "frame counter build"

start_xvfb || fail "no virtual display"
export LIBGL_ALWAYS_SOFTWARE=1

xdo() { timeout 30 xdotool "$@"; }

(
  cd "$work" || exit 126
  export ZV_FRAME_FILE=$work/frames.txt
  export LD_PRELOAD=$work/frame_counter.so
  # The program never frees what it builds at start-up: leak checking is off. The small
  # quarantine keeps the sanitizer's own memory from hiding the program's.
  export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:verify_asan_link_order=0:quarantine_size_mb=32
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  exec "$binary" -s >"$work/stdout.txt" 2>"$work/stderr.txt" </dev/null
) &
program_pid=$!

window=$(xdo search --sync --onlyvisible --name '^Zorvane version' | head -n 1)
[ -n "$window" ] || fail "no window; stderr: $(head -c 2000 "$work/stderr.txt")"
report=$work/ZorvaneReport.txt
wait_for 60 grep -q "OpenGl error reporting activated" "$report" || fail "the report never says OpenGL error reporting is on"
xdo windowfocus "$window"

alive() { kill -0 "$program_pid" 2>/dev/null; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$program_pid/status" 2>/dev/null; }
frames() { local f=0; [ -s "$work/frames.txt" ] && read -r f _ <"$work/frames.txt"; echo "${f:-0}"; }

# The system menu's Quit item, the tenth of its items, spans x from the window's width - 133 to
# width - 5 and y from 185 to 201 counted from the top at the overlay's scale 1; the overlay is
# drawn at the scale the window makes room for, smaller in a window smaller than 800 x 600 and up
# to twice as large in a larger one. A click or a drag's end there would end the program by
# chance: a point that the item covers at some scale up to 2 (with 5 pixels to spare) moves left
# of it. A resize takes effect a little later, so both the old and the new width count. Prints
# "x y".
off_quit() {
  local x=$1 y=$2 narrower=$((width < old_width ? width : old_width))
  # The scales (in thousandths) at which the item's rows reach y: from (y - 5) / 201 to (y + 5) / 185.
  local least=$(((y - 5) * 1000 / 201)) most=$(((y + 5) * 1000 / 185))
  [ "$most" -le 2000 ] || most=2000
  local left=$((narrower - 140 * most / 1000))
  if [ "$least" -le "$most" ] && [ "$x" -ge "$left" ]; then x=$((left - 10)); fi
  echo "$x $y"
}

keys=(a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 Up Down Left Right
      Page_Up Page_Down Home End plus minus comma period slash Return Tab BackSpace Delete
      F1 F2 F3 F4 F5 F6 shift+Up ctrl+Left)
log=$work/actions.log
samples=$work/rss.tsv
echo -e "seconds\trss_kb\tframes" >"$samples"
width=800
height=600
old_width=$width
start=$SECONDS
next_sample=0
scene_period=$(( duration / 12 > 5 ? duration / 12 : 5 ))  # every scene three times at least
next_scene=$scene_period
scenes=0
actions=0
while [ $((SECONDS - start)) -lt "$duration" ]; do
  if ! alive; then
    wait "$program_pid"
    ended=$?
    program_pid=
    fail "the program ended during the soak with status $ended (last actions: $(tail -n 5 "$log" | tr '\n' ';'); report ends: $(tail -n 2 "$work/ZorvaneReport.txt" | tr '\n' ' '))"
  fi
  now=$((SECONDS - start))
  if [ "$now" -ge "$next_sample" ]; then
    echo -e "$now\t$(rss_kb)\t$(frames)" >>"$samples"
    next_sample=$((next_sample + 5))
  fi
  if [ "$now" -ge "$next_scene" ]; then
    echo "space (next scene)" >>"$log"
    xdo key space
    scenes=$((scenes + 1))
    next_scene=$((next_scene + scene_period))
    continue
  fi
  actions=$((actions + 1))
  x=$((RANDOM % width))
  read -r x y < <(off_quit "$x" $((RANDOM % height)))
  case $((RANDOM % 10)) in
    0|1|2|3)
      k=${keys[$((RANDOM % ${#keys[@]}))]}
      echo "key $k" >>"$log"
      xdo key --window "$window" "$k" ;;
    4|5|6)
      b=$((RANDOM % 3 + 1))
      echo "click $b at $x $y" >>"$log"
      xdo mousemove --window "$window" "$x" "$y" click "$b" ;;
    7|8)
      x2=$((RANDOM % width)); y2=$((RANDOM % (height / 2)))
      read -r x2 y2 < <(off_quit "$x2" "$y2")
      echo "drag $x $y to $x2 $y2" >>"$log"
      xdo mousemove --window "$window" "$x" "$y" mousedown 1 mousemove --window "$window" "$x2" "$y2" mouseup 1 ;;
    9)
      old_width=$width
      width=$((320 + RANDOM % 900)); height=$((240 + RANDOM % 760))
      echo "resize $width $height" >>"$log"
      xdo windowsize "$window" "$width" "$height" ;;
  esac
  sleep 0.0$((RANDOM % 10))
done
alive || fail "the program ended during the soak"
echo -e "$((SECONDS - start))\t$(rss_kb)\t$(frames)" >>"$samples"
total_frames=$(frames)

# Told to quit: it must end by itself, with status 0. It may be gone before the key's release
# reaches it, which xdotool reports as a bad window. An Escape may only close what the random keys
# left open (the key list, the viewer's name entry), so up to three are sent, each once the one
# before has had its chance: two presses of one key sent together look to the program like a
# held key's repeat, which it drops.
for attempt in 1 2 3; do
  xdo key --window "$window" Escape 2>/dev/null || true
  wait_for $((attempt == 3 ? 60 : 5)) bash -c "! kill -0 $program_pid 2>/dev/null" && break
done
if alive; then fail "the program did not quit on Escape"; fi
wait "$program_pid"
status=$?
program_pid=

echo "seed $seed, $duration s, $actions random actions, $scenes scene changes"
echo "frames shown: $total_frames ($(awk -v f="$total_frames" -v s="$duration" 'BEGIN {printf "%.1f", f / s}') per second)"
# Warm-up ends with the first sample after every scene has been shown once (a scene's first
# visit builds what it keeps, a trail, a grid), and no earlier than the first quarter.
warm_up=$((4 * scene_period))
awk -F'\t' -v warm="$warm_up" 'NR == 2 {first = $2; t0 = $1}
  NR > 1 {n++; t[n] = $1; r[n] = $2; if ($2 > max) max = $2}
  END {
    w = int(n / 4) + 1
    while (w < n && t[w] < warm) w++
    printf "resident memory (MB): first %.1f at %d s, after warm-up %.1f at %d s, highest %.1f, last %.1f at %d s\n",
      first / 1024, t0, r[w] / 1024, t[w], max / 1024, r[n] / 1024, t[n]
  }' "$samples"
problems=
[ "$status" = 0 ] || { echo "exit status $status"; problems+="exit status $status; "; }
if grep -q -e "ERROR: AddressSanitizer" -e "runtime error:" -e "Sanitizer" "$work/stderr.txt"; then
  echo "sanitizer report on stderr:"; head -n 40 "$work/stderr.txt"; problems+="sanitizer report; "
fi
if grep -q -E -e '^(Poly Balls   |Solar System |             ) : ' -e 'Too many OpenGL errors' "$report"; then
  echo "OpenGL error lines in the report:"; grep -E '^(Poly Balls   |Solar System |             ) : ' "$report" | head; problems+="OpenGL errors; "
fi
if ! awk -F'\t' -v warm="$warm_up" 'NR > 1 {n++; t[n] = $1; r[n] = $2}
  END {w = int(n / 4) + 1; while (w < n && t[w] < warm) w++; exit !(r[n] <= r[w] * 1.10 + 16384)}' "$samples"; then
  echo "resident memory grew after warm-up"; problems+="memory growth; "
fi
[ -z "$problems" ] || fail "${problems%; } (see above)"
echo "soak passed"
