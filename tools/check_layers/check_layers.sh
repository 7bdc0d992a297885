#!/usr/bin/env bash
# check_layers.sh ROOT: every library folder includes only from the folders below it, so the
# dependencies run one way, bottom to top:
#
#   base < model < textures/tga < textures < widgets < render < scenes/<scene> < scenes < shell
#
# A folder may include its own headers; one scene never includes another (they meet only in the
# scene table in scenes/). Tools and tests stand beside the layers and may include any of them.
# Prints each include that points upward or sideways and exits 1; silent and 0 when all is well.
set -u
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root" || exit 2

# The layer of a folder (as in "scenes/grid"); empty for folders outside the layers.
rank() {
  case $1 in
    base) echo 0 ;;
    model) echo 1 ;;
    textures/tga) echo 2 ;;
    textures) echo 3 ;;
    widgets) echo 4 ;;
    render) echo 5 ;;
    scenes/*) echo 6 ;;
    scenes) echo 7 ;;
    shell) echo 8 ;;
  esac
}

problems=0
while IFS= read -r file; do
  folder=$(dirname "$file")
  own=$(rank "$folder")
  [ -n "$own" ] || continue
  while IFS= read -r line; do
    number=${line%%:*}
    header=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"${line#*:}")
    [ -n "$header" ] || continue
    target=$(dirname "$header")
    [ "$target" = . ] && continue  # a header beside the file
    [ "$target" = "$folder" ] && continue
    theirs=$(rank "$target")
    if [ -z "$theirs" ] || [ "$theirs" -ge "$own" ]; then
      echo "$file:$number: includes \"$header\", which is not below $folder"
      problems=$((problems + 1))
    fi
  done < <(grep -n '#[[:space:]]*include[[:space:]]*"' "$file")
done < <(git ls-files 'base/*' 'model/*' 'textures/*' 'widgets/*' 'render/*' 'scenes/*' 'shell/*' 2>/dev/null |
         grep -E '\.(h|cpp)$' || find base model textures widgets render scenes shell -name '*.h' -o -name '*.cpp')
if [ "$problems" -gt 0 ]; then
  echo "check_layers: $problems include(s) against the layer order" >&2
  exit 1
fi
