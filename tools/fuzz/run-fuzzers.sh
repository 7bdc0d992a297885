#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs
# each one from its committed seeds.
#
#   tools/fuzz/run-fuzzers.sh --short              every target for 20 s (CI)
#   tools/fuzz/run-fuzzers.sh --time 600           every target for 600 s
#   tools/fuzz/run-fuzzers.sh --runs 10000000 tga  one target for a number of inputs
#   tools/fuzz/run-fuzzers.sh --build              build only
#   tools/fuzz/run-fuzzers.sh --time 1800 --keep-going 12 solid
#                                                  12 jobs at once, going on after findings
#
# Targets: poly_file, tga, command_line, solid (the solid and the paper net of catalogue models
# with corners moved a hair, read from data/uniforms). Builds and the growing corpora go to
# $ZV_FUZZ_BUILD (default build-fuzz/ in the source tree); findings are written to its
# artifacts/ folder and end the script with an error (with --keep-going, after the whole run).
# An input may take 10 s (the solid's: 30 s, its builders run some million steps before a bound
# refuses them, and the sanitizers make that a dozen times slower).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tools/fuzz
out=${ZV_FUZZ_BUILD:-$root/build-fuzz}
cxx=${ZV_FUZZ_CXX:-clang++-14}

limit=(-max_total_time=20)
build_only=0
keep_going=()
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --short) limit=(-max_total_time=20) ;;
    --time) limit=(-max_total_time="$2"); shift ;;
    --runs) limit=(-runs="$2"); shift ;;
    --build) build_only=1 ;;
    --keep-going) keep_going=(-fork="$2" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1); shift ;;
    poly_file|tga|command_line|solid) targets+=("$1") ;;
    *) echo "run-fuzzers.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
[ ${#targets[@]} -gt 0 ] || targets=(poly_file tga command_line solid)

# Every target links the whole of base/ (no window there), so that a helper a reader starts to
# use is never missing here. Each source is compiled once for all targets, in units of up to 16
# files (as the main build does), on every core.
flags=(-std=c++17 -g -O1 -Wall -Wextra -Werror -I"$root" -DZV_FUZZ_CATALOGUE="\"$root/data/uniforms\""
  -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
objects=$out/objects

# unit NAME FILES...: writes a source that includes the files, so that they compile as one.
unit() {
  local name=$1
  shift
  for f in "$@"; do echo "#include \"$f\""; done >"$objects/$name.cpp"
}

# units PREFIX FILES...: the files as units of 16.
units() {
  local prefix=$1
  shift
  local files=("$@") i
  for ((i = 0; i < ${#files[@]}; i += 16)); do unit "$prefix$((i / 16))" "${files[@]:i:16}"; done
}

# Up to date when no source or header of the project is newer than every binary.
up_to_date() {
  local t
  for t in "${targets[@]}"; do
    [ -x "$out/fuzz_$t" ] || return 1
    [ -z "$(find "$root/base" "$root/model" "$root/textures" "$here" -newer "$out/fuzz_$t" \
      \( -name '*.cpp' -o -name '*.h' \) -print -quit)" ] || return 1
  done
}

build() {
  up_to_date && return
  echo "== building the fuzz targets"
  rm -rf "$objects"
  mkdir -p "$objects"
  units base "$root"/base/*.cpp
  mapfile -t model < <(ls "$root"/model/*.cpp | grep -v '/model_arena.cpp$')
  units model "${model[@]}"
  units solid "$root"/model/solid/*.cpp
  units paper "$root"/model/paper/*.cpp
  unit tga "$root/textures/tga/tga_file.cpp"
  for f in "$here"/fuzz_*.cpp; do unit "$(basename "$f" .cpp)" "$f"; done
  unit moved_model "$here/moved_model.cpp"
  ls "$objects"/*.cpp | xargs -P "$(nproc)" -I{} \
    "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c {} -o {}.o
  local t extra
  for t in "${targets[@]}"; do
    case $t in
      poly_file) extra=("$objects"/model*.o) ;;
      tga) extra=("$objects/tga.cpp.o") ;;
      command_line) extra=() ;;
      solid) extra=("$objects"/model*.o "$objects"/solid*.o "$objects"/paper*.o "$objects/moved_model.cpp.o"
        $(pkg-config --libs gmpxx)) ;;
    esac
    "$cxx" "${flags[@]}" -fsanitize=fuzzer "$objects/fuzz_$t.cpp.o" "$objects/fuzz_support.cpp.o" \
      "${extra[@]}" "$objects"/base*.o -o "$out/fuzz_$t"
  done
}

mkdir -p "$out/artifacts"
build
[ "$build_only" = 0 ] || exit 0

# The model never frees what it builds (the fuzz arena does, the rest is small), so leak
# checking is off; every other finding stops the run.
# The readers open real files: keep them in memory when the system offers a tmpfs.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  corpus=$out/corpus/$t
  mkdir -p "$corpus"
  stamp=$out/artifacts/.started-$t
  touch "$stamp"
  timeout=10
  [ "$t" != solid ] || timeout=30
  echo "== fuzz_$t ${limit[*]} ${keep_going[*]}"
  set +e
  "$out/fuzz_$t" "${limit[@]}" "${keep_going[@]}" -max_len=8192 -timeout=$timeout -close_fd_mask=1 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$t-" "$corpus" "$here/corpus/$t" 2>&1 |
    grep -v -e '^#[0-9]*.*\(NEW\|REDUCE\)'
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" != 0 ] || [ -n "$(find "$out/artifacts" -name "$t-*" -newer "$stamp" -print -quit)" ]; then
    echo "fuzz_$t: finding (exit $status), see $out/artifacts/" >&2
    exit 1
  fi
done
