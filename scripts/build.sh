#!/usr/bin/env bash
# Configures and builds into build/ (or $ZV_BUILD_DIR, type $ZV_BUILD_TYPE, default Release);
# afterwards data/ holds every runtime file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZV_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${ZV_BUILD_TYPE:-Release} "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
