#!/usr/bin/env bash
# Builds everything and runs every test (unit, data, OpenGL and end-to-end, on a virtual display),
# first in the plain build, then again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, followed by a short fuzzing run of each fuzz target and a short soak
# of the sanitized program. ZV_SANITIZED=0 skips everything after the first round.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

. "$root/scripts/xvfb.sh"
start_xvfb
trap stop_xvfb EXIT
export LIBGL_ALWAYS_SOFTWARE=1

run_suite() {
  local build=$1
  shift
  ZV_BUILD_DIR=$build bash "$root/scripts/build.sh" "$@"
  (cd "$build" && ctest -j2 --output-on-failure --no-tests=error)
}

run_suite "${ZV_BUILD_DIR:-$root/build}"
if [ "${ZV_SANITIZED:-1}" != 0 ]; then
  # The program never frees what it builds at start-up, so leak checking is off; a failed
  # allocation returns null as it does without the sanitizer (the program reports it); any other
  # finding ends the run with an error.
  export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:halt_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  echo "== The same tests with AddressSanitizer and UndefinedBehaviorSanitizer"
  run_suite "$root/build-asan" -DZV_SANITIZE=ON
  echo "== Fuzzing: the data-file reader, the TGA reader and the command line, 10 s each"
  bash "$root/tools/fuzz/run-fuzzers.sh" --time 10
  echo "== Soak: random keys, clicks and resizes in every scene, 30 s"
  bash "$root/tools/soak/soak.sh" --binary "$root/build-asan/zorvane" --duration 30
fi
