#!/usr/bin/env bash
# Builds everything and runs every test (unit, data, OpenGL and end-to-end, on a virtual display),
# first in the plain build, then again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, followed by a short fuzzing run of each fuzz target and a short soak
# of the sanitized program. ZV_SANITIZED=0 skips everything after the first round.
#
# The tests labelled long (sweeps over the whole catalogue: every solid, every net page, every
# style on every model) run in the plain round only: under the sanitizers they would take three
# quarters of the run, and the sanitized round reaches the same code through the smaller cases
# and the soak.
#
# The end-to-end tests spend most of their time waiting for the program's frames, so the next
# build runs beside the tests of the round before it, at a lower priority: the sanitized build
# beside the plain tests, the fuzz targets' build beside the sanitized tests; the fuzzing runs
# beside the soak. Each background step's output is shown when it has ended; any failure fails
# the whole run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

. "$root/scripts/xvfb.sh"
start_xvfb
export LIBGL_ALWAYS_SOFTWARE=1
logs=$(mktemp -d)
background=()
finish() {
  for pid in "${background[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  stop_xvfb
  rm -rf "$logs"
}
trap finish EXIT

# in_background NAME COMMAND...: starts the command at a lower priority in a process group of
# its own (ended with the run), its output to a log.
in_background() {
  local name=$1
  shift
  setsid nice -n 10 "$@" >"$logs/$name" 2>&1 &
  background+=($!)
  eval "pid_$name=$!"
}

# wait_for NAME: waits for a background step, shows its output and fails when it failed.
wait_for() {
  local name=$1 pid
  eval "pid=\$pid_$name"
  local status=0
  wait "$pid" || status=$?
  cat "$logs/$name"
  if [ "$status" != 0 ]; then
    echo "run-tests: $name failed (status $status)" >&2
    exit "$status"
  fi
}

# run_tests DIR JOBS [CTEST OPTIONS...]
run_tests() {
  local dir=$1 jobs=$2
  shift 2
  (cd "$dir" && ctest -j"$jobs" --output-on-failure --no-tests=error "$@")
}

# step TITLE: a heading, with the seconds the run has taken so far.
step() { echo "== $1 (at ${SECONDS} s)"; }

plain=${ZV_BUILD_DIR:-$root/build}
sanitized=$root/build-asan
step "The plain build"
ZV_BUILD_DIR=$plain bash "$root/scripts/build.sh"
if [ "${ZV_SANITIZED:-1}" = 0 ]; then
  run_tests "$plain" 2
  exit 0
fi

in_background sanitized_build env ZV_BUILD_DIR="$sanitized" bash "$root/scripts/build.sh" -DZV_SANITIZE=ON
step "The tests of the plain build"
run_tests "$plain" 2
step "The build with AddressSanitizer and UndefinedBehaviorSanitizer"
wait_for sanitized_build

in_background fuzz_build bash "$root/tools/fuzz/run-fuzzers.sh" --build
# The program never frees what it builds at start-up, so leak checking is off; a failed
# allocation returns null as it does without the sanitizer (the program reports it); any other
# finding ends the run with an error.
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Three at a time: the sanitized program's end-to-end tests spend much of their time waiting
# for its frames, and two left the processors idle a third of the round.
step "The same tests but the long ones, with AddressSanitizer and UndefinedBehaviorSanitizer"
run_tests "$sanitized" 3 -LE long
step "Building the fuzz targets"
wait_for fuzz_build

in_background fuzzing bash "$root/tools/fuzz/run-fuzzers.sh" --time 10
step "Soak: random keys, clicks and resizes in every scene, 30 s"
bash "$root/tools/soak/soak.sh" --binary "$sanitized/zorvane" --duration 30
step "Fuzzing: the data-file reader, the TGA reader, the command line and the solid with its net, 10 s each"
wait_for fuzzing
step "Done"
