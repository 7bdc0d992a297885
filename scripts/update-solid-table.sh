#!/usr/bin/env bash
# Writes the table of the printable solids into README.md, between its two marker lines, from
# `polyinfo --solid-table` of the build in build/ (or $ZV_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZV_BUILD_DIR:-$root/build}
table=$(mktemp)
trap 'rm -f "$table"' EXIT
"$build/polyinfo" "$root/data" --solid-table >"$table"
python3 - "$root/README.md" "$table" <<'PY'
import sys
readme, table = sys.argv[1:3]
begin, end = "<!-- solid table begins -->\n", "<!-- solid table ends -->\n"
text = open(readme).read()
head, rest = text.split(begin)
_, tail = rest.split(end)
open(readme, "w").write(head + begin + open(table).read() + end + tail)
PY
