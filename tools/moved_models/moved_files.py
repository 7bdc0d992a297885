"""What the moved-model search and its test share: a data file with one coordinate moved, and
an STL's facets, volume and what admesh would repair in it."""
import re
import struct
import subprocess

# The admesh counts that name a repair.
REPAIRS = ["Degenerate facets", "Edges fixed", "Facets removed", "Facets added", "Facets reversed",
           "Backwards edges", "Normals fixed"]


def vertex_lines(text):
    """The line numbers of the vertices' coordinates in a data file."""
    lines = text.split("\n")
    start = lines.index("vertices") + 1
    count = int(lines[1].split()[0])
    return list(range(start, start + count))


def moved_text(text, vertex, coordinate, amount):
    lines = text.split("\n")
    line = vertex_lines(text)[vertex]
    xyz = [float(w) for w in lines[line].split()]
    xyz[coordinate] += amount
    lines[line] = " ".join(repr(v) for v in xyz)
    return "\n".join(lines)


def stl_volume(data):
    """Facets and enclosed volume of a binary STL; None when the bytes are not one."""
    if len(data) < 84:
        return None
    count = struct.unpack_from("<I", data, 80)[0]
    if len(data) != 84 + 50 * count:
        return None
    volume = 0.0
    for i in range(count):
        v = struct.unpack_from("<12f", data, 84 + 50 * i)
        a, b, c = v[3:6], v[6:9], v[9:12]
        volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                   a[2] * (b[0] * c[1] - b[1] * c[0])) / 6
    return count, volume


def admesh_repairs(path):
    """The repairs admesh would make to the STL file, by name; a count admesh did not report at
    all counts as one, "missing"."""
    report = subprocess.run(["admesh", path], capture_output=True, text=True, timeout=300).stdout
    found = {}
    for name in REPAIRS:
        m = re.search(re.escape(name) + r"\s*:\s*(\d+)", report)
        if not m or int(m.group(1)):
            found[name] = int(m.group(1)) if m else "missing"
    return found
