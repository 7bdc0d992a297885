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
cmake -S "$source" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=${ZV_BUILD_TYPE:-Release} "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
