# Sourced by the frame benchmarks, after scripts/xvfb.sh.
# bench_workspace NAME: a scratch copy of data/ in $work with the frame counter built into it and a
# virtual display for Mesa's software renderer; both go when the script ends, and with them the
# program whose process is in $program_pid.
bench_workspace() {
  local name=$1
  work=$(mktemp -d "/tmp/zorvane-$name-XXXXXX")
  program_pid=
  trap bench_cleanup EXIT
  for dir in "$root"/data/*/; do cp -r "$dir" "$work/"; done
  build_frame_counter "$work/frame_counter.so" || { echo "$name: frame counter build" >&2; exit 1; }
  start_xvfb || { echo "$name: no virtual display" >&2; exit 1; }
  export LIBGL_ALWAYS_SOFTWARE=1
}

bench_cleanup() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
