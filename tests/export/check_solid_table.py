"""The table of the printable solids in README.md is what `polyinfo --solid-table` writes now.
Usage: check_solid_table.py POLYINFO DATA_DIR README"""
import subprocess
import sys

POLYINFO, DATA, README = sys.argv[1:4]
begin, end = "<!-- solid table begins -->\n", "<!-- solid table ends -->\n"
text = open(README).read()
committed = text.split(begin)[1].split(end)[0]
fresh = subprocess.run([POLYINFO, DATA, "--solid-table"], capture_output=True, text=True, timeout=300)
if fresh.returncode != 0:
    sys.exit("polyinfo --solid-table failed: " + fresh.stderr)
rows = fresh.stdout.splitlines()
if len(rows) != 2 + 109:
    sys.exit(f"the table has {len(rows)} lines, not a head and 109 rows")
if committed != fresh.stdout:
    old, new = committed.splitlines(), rows
    for a, b in zip(old, new):
        if a != b:
            sys.exit(f"README's solid table is out of date (scripts/update-solid-table.sh):\n  README: {a}\n  now:    {b}")
    sys.exit("README's solid table is out of date: its length differs (scripts/update-solid-table.sh)")
print("README's solid table is current")
