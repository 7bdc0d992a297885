#!/usr/bin/env bash
# Makes docs/gallery.png (or the file given): one contact sheet of the 109 models in the uniform
# style, each cell labelled with its number. One run of the viewer draws them all
# (--gallery, colours from a fixed seed), on a virtual display of its own (Xvfb, software
# OpenGL); ImageMagick's montage lays them out. Builds the viewer first; prints how long the
# pictures and the sheet took.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/docs/gallery.png}
program=${ZV_BUILD_DIR:-$root/build}/zorvane
cell=${ZV_GALLERY_CELL:-120}

bash "$root/scripts/install-deps.sh"
ZV_BUILD_TARGETS="zorvane zv_pictures" bash "$root/scripts/build.sh" >/dev/null

work=$(mktemp -d)
. "$root/scripts/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
export LIBGL_ALWAYS_SOFTWARE=1

start=$(date +%s.%N)
(cd "$root/data" && ZV_SEED=1 "$program" --gallery "$work" --style uniform --size "${cell}x${cell}" --overlay off >/dev/null)
drawn=$(date +%s.%N)

labelled=()
for number in $(seq 1 109); do
  labelled+=(-label "$number" "$work/$(printf 'pol%03d.tga' "$number")")
done
montage -background black -fill white -font DejaVu-Sans -pointsize 12 \
  "${labelled[@]}" -geometry "${cell}x${cell}+2+2" -tile 11x -depth 8 -define png:compression-level=9 "$out"
done=$(date +%s.%N)

printf 'gallery: %s (%s bytes); pictures %.1f s, sheet %.1f s\n' "$out" "$(stat -c %s "$out")" \
  "$(echo "$drawn - $start" | bc)" "$(echo "$done - $drawn" | bc)"
