#!/usr/bin/env bash
# The end-to-end tests, round after round, while a busy loop holds every core: a test that waits
# for time instead of state fails here first. Not part of the test suite.
#
#   tools/stress/busy-rounds.sh [--rounds 10] [--build build-asan] [--label e2e]
#
# Stops at the first round that fails; prints each round's time and the load beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
rounds=10
build=$root/build-asan
label=e2e
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift ;;
    --build) build=$(cd "$2" && pwd); shift ;;
    --label) label=$2; shift ;;
    *) echo "busy-rounds.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
[ -d "$build" ] || { echo "busy-rounds.sh: no build folder $build" >&2; exit 2; }

. "$root/scripts/xvfb.sh"
start_xvfb
export LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
busy=()
finish() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_xvfb
}
trap finish EXIT
for ((i = 0; i < $(nproc); ++i)); do
  (while :; do :; done) &
  busy+=($!)
done

for ((r = 1; r <= rounds; ++r)); do
  start=$(date +%s)
  if ! (cd "$build" && ctest -j2 -L "$label" --output-on-failure --no-tests=error >"$build/busy-round.log" 2>&1); then
    tail -40 "$build/busy-round.log"
    echo "round $r of $rounds failed after $(($(date +%s) - start)) s (load $(cut -d' ' -f1-3 /proc/loadavg))" >&2
    exit 1
  fi
  echo "round $r of $rounds passed in $(($(date +%s) - start)) s (load $(cut -d' ' -f1-3 /proc/loadavg))"
done
