#!/usr/bin/env bash
# Builds everything and runs every test: unit, data, OpenGL and end-to-end (on a virtual display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
build=${ZV_BUILD_DIR:-$root/build}

. "$root/scripts/xvfb.sh"
start_xvfb
trap stop_xvfb EXIT
export LIBGL_ALWAYS_SOFTWARE=1
cd "$build"
ctest -j2 --output-on-failure --no-tests=error
