#!/usr/bin/env bash
# Builds and runs the viewer from data/. Without an X display it runs on a virtual one, takes a
# snapshot with the program's own F12 after a few seconds, says where the file is, and quits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
program=${ZV_BUILD_DIR:-$root/build}/zorvane
cd "$root/data"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$program" "$@"
fi

. "$root/scripts/xvfb.sh"
start_xvfb
trap stop_xvfb EXIT
echo "No X display: running on the virtual display $DISPLAY (Xvfb)."
export LIBGL_ALWAYS_SOFTWARE=1
before=$(ls -1 ./*.tga 2>/dev/null | wc -l)
"$program" -s "$@" &
pid=$!
xdotool search --sync --name "^Zorvane version" >/dev/null
sleep 4
xdotool mousemove 400 300 key F12
for _ in $(seq 50); do
  [ "$(ls -1 ./*.tga 2>/dev/null | wc -l)" -gt "$before" ] && break
  sleep 0.2
done
snapshot=$(ls -1t ./*.tga 2>/dev/null | head -n 1)
xdotool key Escape
wait "$pid" || true
if [ -n "$snapshot" ]; then
  echo "Snapshot: $root/data/${snapshot#./}"
else
  echo "No snapshot was written." >&2
  exit 1
fi
