#!/usr/bin/env bash
# run_viewer_test.sh ROOT [BUILD]: copies the checkout at ROOT (tracked and new files, no build
# folders, no captures) to a scratch folder and runs scripts/run-viewer.sh there without DISPLAY.
# With BUILD, a build folder of ROOT holding the program, the copy's build/ is that folder, so the
# script's build step finds the program up to date instead of compiling a second one. It must
# end with status 0 and the path of a complete 800 x 600 snapshot, the first time and the next;
# with --snapshot it passes the arguments on and the viewer writes the picture named.
# Then each failure must name its step and end non-zero: a fatal error at start-up, no virtual
# display, no package registry.
set -u
root=$1
build=${2:-}
scratch=$(mktemp -d /tmp/zorvane-viewer-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/counted_checks.sh"

(cd "$root" && bash scripts/work-tree-files.sh -z | xargs -0 cp --parents -t "$scratch") ||
  { echo "cannot copy $root" >&2; exit 1; }
ls "$scratch"/data/*.tga >/dev/null 2>&1 && { echo "the copy holds captures" >&2; exit 1; }
if [ -n "$build" ] && [ -f "$build/CMakeCache.txt" ] && [ -x "$build/zorvane" ]; then
  ln -s "$build" "$scratch/build"
fi

run_viewer() {  # run_viewer OUT [PATH-prefix]: the README's command, without DISPLAY
  local out=$1 prefix=${2:-}
  (cd "$scratch" && env -u DISPLAY -u ZV_BUILD_DIR PATH="$prefix${prefix:+:}$PATH" \
    bash scripts/run-viewer.sh >"$out" 2>&1)
}

snapshot_ok() {  # the last line names a complete 800 x 600 capture
  local path
  path=$(tail -n 1 "$1" | sed -n 's/^Snapshot: //p')
  [ -n "$path" ] && [ -f "$path" ] && [ "$(stat -c %s "$path")" = 1440539 ] &&
    [ "$(dirname "$path")" = "$scratch/data" ]
}

for round in first second; do
  run_viewer "$scratch/$round.txt"
  status=$?
  check "$round run ends with 0 (status $status)" test "$status" = 0
  check "$round run says it uses a virtual display" grep -q "^No X display: running on the virtual display :" "$scratch/$round.txt"
  check "$round run prints a complete snapshot" snapshot_ok "$scratch/$round.txt"
  [ "$status" = 0 ] || sed 's/^/  | /' "$scratch/$round.txt" | tail -n 20 >&2
done
check "two runs leave two snapshots" test "$(ls "$scratch"/data/*.tga | wc -l)" = 2

# The scripted picture of the README: arguments go through to the viewer, which ends by itself.
(cd "$scratch" && env -u DISPLAY -u ZV_BUILD_DIR bash scripts/run-viewer.sh -s --model 75 --style morph \
  --amount 0.5 --snapshot u75-morph.tga >"$scratch/scripted.txt" 2>&1)
status=$?
check "scripted run ends with 0 (status $status)" test "$status" = 0
check "scripted run writes the named 800 x 600 picture" \
  test "$(stat -c %s "$scratch/data/u75-morph.tga" 2>/dev/null)" = 1440539
rm -f "$scratch/data/u75-morph.tga"

expect_failure() {  # expect_failure NAME OUT MESSAGE [PATH-prefix]
  local name=$1 out=$2 message=$3
  run_viewer "$out" "${4:-}"
  local status=$?
  check "$name: non-zero status" test "$status" != 0
  check "$name: says '$message'" grep -qF "$message" "$out"
  grep -qF "$message" "$out" || sed 's/^/  | /' "$out" | tail -n 10 >&2
}

mv "$scratch/data/uniforms/pol050.txt" "$scratch/pol050.txt"
expect_failure "fatal error at start-up" "$scratch/fatal.txt" \
  "run-viewer: starting the viewer failed: the viewer stopped with an error: uniforms/pol050.txt : File open fail"
mv "$scratch/pol050.txt" "$scratch/data/uniforms/pol050.txt"

fakes=$scratch/fakes
mkdir -p "$fakes/no-xvfb" "$fakes/no-registry"
printf '#!/bin/sh\nexit 1\n' >"$fakes/no-xvfb/Xvfb"
printf '#!/bin/sh\nexit 1\n' >"$fakes/no-registry/dpkg-query"
printf '#!/bin/sh\necho "E: Failed to fetch" >&2\nexit 100\n' >"$fakes/no-registry/apt-get"
chmod +x "$fakes"/*/*
expect_failure "no virtual display" "$scratch/no-xvfb.txt" \
  "run-viewer: starting a virtual display failed" "$fakes/no-xvfb"
expect_failure "no package registry" "$scratch/no-registry.txt" \
  "run-viewer: installing the packages failed" "$fakes/no-registry"

check_summary
