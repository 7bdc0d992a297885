#!/usr/bin/env bash
# work_tree_checks_test.sh ROOT: the layer and format checks of ROOT read the work tree as it is.
# In a scratch git repository of a few sources, a new file git does not track yet, with an
# include against the layer order and out of format, fails both checks by name, while the same
# lines in a file git ignores, and a tracked file deleted from disk, are passed over; the
# model's folders are ranked in their order. Then a scratch build with the build's own layer
# check: it runs on the first build and not on the next, again when a source is added (dated
# before the last run, as a moved or copied file is) and fails on its include, again when that
# source is removed, and when a source changes.
set -u
root=$(cd "$1" && pwd)
scratch=$(mktemp -d /tmp/zorvane-checks-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/counted_checks.sh"
named() { grep -qF -- "$2" "$1"; }
unnamed() { ! grep -qF -- "$2" "$1"; }

# An include from base/ up to a scene, and a line clang-format would write otherwise.
bad='#include "scenes/grid/grid.h"
int  upward( ){return 1;}'
cd "$scratch" || exit 1
mkdir -p base scenes/grid
cp "$root/.clang-format" .
printf '#pragma once\nint screenWidth();\n' >base/screen.h
printf '#pragma once\n#include "base/screen.h"\n' >scenes/grid/grid.h
printf '#pragma once\n' >base/old.h
printf '/build/\nbase/ignored.cpp\n' >.gitignore
cat >CMakeLists.txt <<CMAKE
cmake_minimum_required(VERSION 3.18)
project(LayerScratch NONE)
include($root/tools/check_layers/layer_check.cmake)
zv_layer_check(base scenes)
CMAKE
git init -q . && git add -A && git -c user.name=check -c user.email=check@localhost commit -qm fixture ||
  { echo "cannot make the scratch repository" >&2; exit 1; }
rm base/old.h
printf '%s\n' "$bad" >base/new_file.cpp
printf '%s\n' "$bad" >base/ignored.cpp

run_check() {  # run_check NAME OUT: status of the check NAME over the scratch tree
  bash "$root/tools/check_$1/check_$1.sh" "$scratch" >"$2" 2>&1
}
for name in layers format; do
  out=$scratch/$name.txt
  run_check "$name" "$out"
  status=$?
  check "$name check fails on a new untracked file (status $status)" test "$status" = 1
  check "$name check names the new file" named "$out" base/new_file.cpp
  check "$name check passes over the ignored file" unnamed "$out" ignored.cpp
  check "$name check does not read the deleted file" unnamed "$out" old.h
  [ "$status" = 1 ] || sed 's/^/  | /' "$out" >&2
done
check "layer check names the include" named "$scratch/layers.txt" \
  'base/new_file.cpp:1: includes "scenes/grid/grid.h", which is not below base'
rm base/new_file.cpp
for name in layers format; do
  run_check "$name" "$scratch/$name.txt"
  status=$?
  check "$name check passes once the new file is gone (status $status)" test "$status" = 0
done

# The model's folders in their order: model < model/solid < model/paper < textures/tga.
orders=(
  "model/up.h model/solid/mesh.h against"
  "model/solid/up.h model/paper/net.h against"
  "model/solid/down.h model/mesh.h along"
  "model/paper/down.h model/solid/mesh.h along"
  "textures/tga/down.h model/paper/net.h along"
)
for row in "${orders[@]}"; do
  read -r file header _ <<<"$row"
  mkdir -p "$(dirname "$file")"
  printf '#pragma once\n#include "%s"\n' "$header" >"$file"
done
run_check layers "$scratch/orders.txt"
for row in "${orders[@]}"; do
  read -r file header verdict <<<"$row"
  if [ "$verdict" = against ]; then
    check "$file including $header is named" named "$scratch/orders.txt" "$file:2: includes \"$header\""
  else
    check "$file including $header passes" unnamed "$scratch/orders.txt" "$file:"
  fi
  rm "$file"
done

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" >build.txt 2>&1 || { cat build.txt >&2; exit 1; }
build_step() {  # build_step NAME STATUS RAN: a build ends with STATUS (0 or 1) and ran the check or not
  local name=$1 want_status=$2 want_ran=$3 status ran=0
  cmake --build build >build.txt 2>&1
  status=$?
  [ "$status" = 0 ] || status=1
  grep -q 'Checking that every include follows the layer order' build.txt && ran=1
  check "$name: build status $status" test "$status" = "$want_status"
  check "$name: check ran $ran" test "$ran" = "$want_ran"
  [ "$status" = "$want_status" ] && [ "$ran" = "$want_ran" ] || sed 's/^/  | /' build.txt >&2
}
build_step "first build" 0 1
build_step "nothing changed" 0 0
printf '%s\n' "$bad" >base/moved.h
touch -d '2001-01-01' base/moved.h
build_step "an old file added" 1 1
check "the build names the added file" named build.txt 'base/moved.h:1: includes "scenes/grid/grid.h"'
rm base/moved.h
build_step "the file removed" 0 1
build_step "settled again" 0 0
printf '// width in pixels\n' >>base/screen.h
build_step "a source changed" 0 1

check_summary
