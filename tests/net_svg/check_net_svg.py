"""Reads back what `polyinfo DIR --net-svg N` writes, for every model, with Python's own XML
parser: one polygon per face whose data-face/data-parent make the unfolding tree, each child
hinged to its parent by a dashed fold that is a side of both and lying beyond it, every line the stated edge length,
everything on the A4 page; with --tabs one tab per cut edge; bad arguments refused.

usage: check_net_svg.py POLYINFO DATA_DIR CATALOGUE_TSV
"""
import csv
import math
import subprocess
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
TOL = 0.01  # millimetres: the file's three decimals, with room


def run(polyinfo, data_dir, *args):
    return subprocess.run([polyinfo, data_dir, *args], capture_output=True, text=True)


def points_of(polygon):
    return [tuple(float(v) for v in p.split(",")) for p in polygon.get("points").split()]


def shared_points(a, b):
    return [p for p in a if any(math.dist(p, q) < TOL for q in b)]


def side(a, b, p):
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])


def centre(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def line_ends(line):
    return (float(line.get("x1")), float(line.get("y1"))), (float(line.get("x2")), float(line.get("y2")))


def check_tree(faces, parents, polygons, folds, errors, what):
    """parents[f], polygons[f]: outline points, folds[f]: the ends of the fold line of face f."""
    if parents.get(0) != -1 or 0 in folds:
        errors.append(f"{what}: face 0 has parent {parents.get(0)} or a fold")
    for f in range(1, faces):
        p, seen = f, set()
        while p > 0 and p not in seen:
            seen.add(p)
            p = parents[p]
        if p != 0 or f not in folds:
            errors.append(f"{what}: face {f} does not hang from face 0 by a fold")
            continue
        a, b = folds[f]
        if len(shared_points([a, b], polygons[f])) != 2 or len(shared_points([a, b], polygons[parents[f]])) != 2:
            errors.append(f"{what}: the fold of face {f} is not a side of it and of its parent")
        own, theirs = side(a, b, centre(polygons[f])), side(a, b, centre(polygons[parents[f]]))
        if not own * theirs < 0:
            errors.append(f"{what}: face {f} lies on its parent's side of their hinge")


def check_page(root, row, tabs, errors):
    what = f"model {row['number']}" + (" with tabs" if tabs else "")
    faces, edges = int(row["F"]), int(row["E"])
    if root.tag != NS + "svg" or root.get("viewBox") != "0 0 210 297" or root.get("width") != "210mm":
        errors.append(f"{what}: not an A4 page in millimetres")
    polygons = root.findall(f".//{NS}polygon")
    numbered = {int(p.get("data-face")): p for p in polygons if p.get("data-face") is not None}
    if len(polygons) != faces or sorted(numbered) != list(range(faces)):
        errors.append(f"{what}: {len(polygons)} polygons for {faces} faces")
        return
    parents = {f: int(p.get("data-parent")) for f, p in numbered.items()}
    outlines = {f: points_of(p) for f, p in numbered.items()}
    label = "".join(root.find(f"{NS}text").itertext())
    if not label.startswith(row["number"] + " ") or row["name"].upper() not in label.upper():
        errors.append(f"{what}: label {label!r}")
    edge_mm = float(label.split("edge ")[1].split(" mm")[0])
    lines = root.findall(f".//{NS}line")
    folds = [l for l in lines if l.get("class") == "fold"]
    cuts = [l for l in lines if l.get("class") == "cut"]
    if len(folds) != faces - 1 or len(cuts) != 2 * edges - 2 * (faces - 1):
        errors.append(f"{what}: {len(folds)} folds and {len(cuts)} cut sides")
    check_tree(faces, parents, outlines, {int(l.get("data-face")): line_ends(l) for l in folds}, errors, what)
    if any(not l.get("stroke-dasharray") for l in folds) or any(l.get("stroke-dasharray") for l in cuts):
        errors.append(f"{what}: folds not dashed or cuts dashed")
    everything = [q for pts in outlines.values() for q in pts]
    for l in lines:
        a, b = line_ends(l)
        everything += [a, b]
        if abs(math.dist(a, b) - edge_mm) > TOL:
            errors.append(f"{what}: a line {math.dist(a, b):.3f} mm long, edge {edge_mm} mm")
            break
    tab_lines = root.findall(f".//{NS}polyline")
    for t in tab_lines:
        everything += points_of(t)
    if len(tab_lines) != (edges - (faces - 1) if tabs else 0):
        errors.append(f"{what}: {len(tab_lines)} tabs")
    if any(not (0 <= x <= 210 and 0 <= y <= 297) for x, y in everything):
        errors.append(f"{what}: off the page")
    return edge_mm


def check_refusals(polyinfo, data_dir, errors):
    for args, named in [(["--net-svg", "0"], "--net-svg"), (["--net-svg", "110"], "--net-svg"),
                        (["--net-svg", "cube"], "--net-svg"), (["--net-svg", "6", "--edge-mm", "-3"], "--edge-mm"),
                        (["--net-svg", "6", "--edge-mm", "wide"], "--edge-mm"),
                        (["--net-svg", "6", "--edge-mm", "400"], "--edge-mm")]:
        r = run(polyinfo, data_dir, *args)
        if r.returncode == 0 or r.stdout or named not in r.stderr:
            errors.append(f"{args}: status {r.returncode}, {len(r.stdout)} bytes out, message {r.stderr[:80]!r}")


def main():
    polyinfo, data_dir, table = sys.argv[1:4]
    with open(table, newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    assert len(rows) == 109, len(rows)
    errors = []
    for row in rows:
        for tabs in (False, True):
            r = run(polyinfo, data_dir, "--net-svg", row["number"], *(["--tabs"] if tabs else []))
            if r.returncode != 0:
                errors.append(f"model {row['number']}: status {r.returncode}: {r.stderr[-200:]}")
                continue
            largest = check_page(ET.fromstring(r.stdout), row, tabs, errors)
            if tabs or largest is None:
                continue
            # A smaller asked edge length is the one printed.
            asked = round(largest * 0.6, 2)
            r = run(polyinfo, data_dir, "--net-svg", row["number"], "--edge-mm", str(asked))
            if r.returncode != 0 or check_page(ET.fromstring(r.stdout), row, False, errors) != asked:
                errors.append(f"model {row['number']}: --edge-mm {asked} not printed as asked")
    check_refusals(polyinfo, data_dir, errors)
    for e in errors[:40]:
        print(e)
    print(f"{len(errors)} faults")
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
