#!/usr/bin/env bash
# Configures and builds into build/ (or $ZV_BUILD_DIR, type $ZV_BUILD_TYPE, default Release);
# afterwards data/ holds every runtime file. $ZV_BUILD_TARGETS, when set, names the targets to
# build (default: all). A new build folder uses Ninja, which the install script provides; a
# folder configured earlier keeps its generator and the sources it was configured from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZV_BUILD_DIR:-$root/build}
# A build folder reached through a link is named by its real path: CMake keeps that name and
# would take another for a second folder.
[ -d "$build" ] && build=$(cd "$build" && pwd -P)
generator=()
source=$root
if [ -f "$build/CMakeCache.txt" ]; then
  configured=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  source=${configured:-$root}
elif command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
targets=()
for target in ${ZV_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
type=${ZV_BUILD_TYPE:-Release}
# A folder configured before for the same build type, with no new settings asked, is only built:
# the build configures it again by itself when a CMakeLists.txt has changed.
configured_type=
[ -f "$build/CMakeCache.txt" ] && configured_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
if [ $# -gt 0 ] || [ "$configured_type" != "$type" ] || { [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; }; then
  cmake -S "$source" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
fi
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
