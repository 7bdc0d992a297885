"""Reads back the paper-model pages `polyinfo DIR --net-svg all OUT --tabs` writes, for every model,
with Python's own XML parser, and checks what a builder relies on: every mark of a part on the page
inside the margins and no two parts' boxes meeting; no tab overlapping paper or another tab; every
tab's base a fold line of its side; sides with one number of equal length, exactly two of them
where the parts are made once, each seam's copies glued in pairs otherwise, lettered 'a' and 'b'
where more than two sides share a number (or all bare, glued by half tabs), every side carrying its
number, no two numbers over each other (but on crumbs too small for them); a key on every page; the paper's area (each part times its
copies) equal to the solid's surface area (the README's solid table; for convex models also the sum
of the regular faces). Every fold's kind (mountain or valley) is judged against the solid
(`polyinfo --obj N --solid`): the two paper triangles beside it are matched in shape to two
triangles of the solid that meet along an edge, which must turn the same way. Convex models are
folded back: every face of the net is carried onto a face of the model (from `polyinfo --off`)
through its folds, each model face met once, and the two sides of every number land on one edge of
the model. Every number stands on its part's paper. Then the PDF (page count, true size, one file
per model for `all`) and refusals. The pages are read on A4 at the edge chosen for the page, on
Letter at 55 mm and on A4 at 60 mm, where the widest faces are cut into pieces over several parts
(those models are not folded back), and two models at sizes whose triangles are halved to fit the
page: a fold beside halved triangles is judged by the solid triangles they are pieces of, its
stretch of the solid's edge between two halvings.

usage: check_net_svg.py POLYINFO DATA_DIR CATALOGUE_TSV README
"""
import csv
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
TOL = 0.01  # millimetres: the file's three decimals, with room
MARGIN = 10
PAPERS = {"A4": (210, 297), "Letter": (215.9, 279.4)}


def run(polyinfo, data_dir, *args):
    return subprocess.run([polyinfo, data_dir, *args], capture_output=True)


def points_of(element):
    return [tuple(float(v) for v in p.split(",")) for p in element.get("points").split()]


def line_ends(line):
    return (float(line.get("x1")), float(line.get("y1"))), (float(line.get("x2")), float(line.get("y2")))


def area(poly):
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poly, poly[1:] + poly[:1]))) / 2


def overlap(a, b, slack=TOL):
    """Convex polygons sharing more than their boundaries (separating axis test)."""
    for poly in (a, b):
        for p, q in zip(poly, poly[1:] + poly[:1]):
            ax, ay = q[1] - p[1], p[0] - q[0]
            length = math.hypot(ax, ay)
            if length < 1e-9:
                continue
            pa = [(x * ax + y * ay) / length for x, y in a]
            pb = [(x * ax + y * ay) / length for x, y in b]
            if max(pa) - slack <= min(pb) or max(pb) - slack <= min(pa):
                return False
    return True


def box(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def boxes_meet(a, b, slack=TOL):
    return a[0] < b[2] - slack and b[0] < a[2] - slack and a[1] < b[3] - slack and b[1] < a[3] - slack


class Page:
    def __init__(self, root):
        self.root = root
        self.heading = "".join(root.find(f"{NS}text[@class='heading']").itertext())
        self.papers = [e for e in root.findall(f"{NS}polygon") if e.get("class") == "paper"]
        self.tabs = [e for e in root.findall(f"{NS}polygon") if e.get("class") == "tab" and e.get("data-part")]
        self.lines = [e for e in root.findall(f"{NS}line") if e.get("data-part")]
        self.texts = root.findall(f"{NS}text")


def check_page(page, paper, errors, what):
    width, height = PAPERS[paper]
    root = page.root
    if root.get("viewBox") != f"0 0 {width:g} {height:g}" or root.get("width") != f"{width:g}mm":
        errors.append(f"{what}: not a {paper} page in millimetres")
    key_lines = {e.get("class") for e in root.findall(f"{NS}line") if not e.get("data-part")}
    key_words = " ".join("".join(t.itertext()) for t in page.texts if t.get("class") == "key")
    key_tab = [e for e in root.findall(f"{NS}polygon") if e.get("class") == "tab" and not e.get("data-part")]
    if not {"cut", "mountain", "valley"} <= key_lines or not key_tab or not all(
            w in key_words for w in ("cut", "mountain fold", "valley fold", "glue")):
        errors.append(f"{what}: the key lacks a line or a word ({sorted(key_lines)}, {key_words!r})")
    parts = {}
    for e in page.papers + page.tabs:
        parts.setdefault(e.get("data-part"), []).extend(points_of(e))
    for e in page.lines:
        parts.setdefault(e.get("data-part"), []).extend(line_ends(e))
    for part, pts in parts.items():
        left, top, right, bottom = box(pts)
        if left < MARGIN - TOL or top < MARGIN - TOL or right > width - MARGIN + TOL or bottom > height - MARGIN + TOL:
            errors.append(f"{what}: part {part} runs off the printable page ({left:.1f} {top:.1f} {right:.1f} {bottom:.1f})")
    boxes = {part: box(pts) for part, pts in parts.items()}
    names = sorted(boxes)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            if boxes_meet(boxes[a], boxes[b]):
                errors.append(f"{what}: parts {a} and {b} meet")
    check_tabs_free(page, errors, what)
    check_numbers_on_paper(page, errors, what)
    check_labels_apart(page, errors, what)


def check_tabs_free(page, errors, what):
    papers = [(points_of(e), e.get("data-part")) for e in page.papers]
    paper_boxes = [box(p) for p, _ in papers]
    tabs = [points_of(e) for e in page.tabs]
    tab_boxes = [box(t) for t in tabs]
    bad = 0
    for i, tab in enumerate(tabs):
        for p, (poly, _) in enumerate(papers):
            if boxes_meet(tab_boxes[i], paper_boxes[p]) and overlap(tab, poly):
                bad += 1
        for j in range(i + 1, len(tabs)):
            if boxes_meet(tab_boxes[i], tab_boxes[j]) and overlap(tab, tabs[j]):
                bad += 1
    if bad:
        errors.append(f"{what}: {bad} overlaps of a tab with paper or another tab")


def sides_of(pages):
    """The sides of cut edges by number: (part, make, a, b, tabfold halves), halves joined."""
    pieces = {}
    for n, page in enumerate(pages):
        for e in page.lines:
            if e.get("class") in ("cut", "tabfold"):
                key = (n, e.get("data-part"), int(e.get("data-label")))
                pieces.setdefault(key, []).append((line_ends(e), e.get("class"), int(e.get("data-make")),
                                                   e.get("data-half") == "1", e.get("data-letter")))
    sides = {}
    for (n, part, label), lines in pieces.items():
        halves = list(lines)
        while halves:
            (a, b), kind, make, half, letter = halves.pop(0)
            kinds = [kind]
            for other in halves if half else []:  # the side's other half
                (c, d), other_kind, _, other_half, _ = other
                if other_half and other_kind != kind and math.dist(b, c) < TOL:
                    halves.remove(other)
                    b, kinds = d, kinds + [other_kind]
                    break
            sides.setdefault(label, []).append({"page": n, "part": part, "make": make, "a": a, "b": b, "kinds": kinds,
                                                "letter": letter})
    return sides


def check_labels(pages, errors, what):
    sides = sides_of(pages)
    texts = {}
    for page in pages:
        for t in page.texts:
            if t.get("class") == "label":
                label, letter = int(t.get("data-label")), t.get("data-letter")
                texts[label] = texts.get(label, 0) + 1
                if "".join(t.itertext()).rstrip(".abc") != str(label) or (letter or "") != "".join(t.itertext())[-1:].strip(".0123456789"):
                    errors.append(f"{what}: number {label} written {''.join(t.itertext())!r} (letter {letter})")
    tabs = {}
    for n, page in enumerate(pages):
        for e in page.tabs:
            tabs.setdefault(int(e.get("data-label")), []).append((n, points_of(e)))
    for label, group in sides.items():
        lengths = [math.dist(s["a"], s["b"]) for s in group]
        once = all(s["make"] == 1 for s in group)
        tabbed = sum(s["make"] * math.dist(s["a"], s["b"]) for s in group if s["kinds"] == ["tabfold"])
        bare = sum(s["make"] * math.dist(s["a"], s["b"]) for s in group if s["kinds"] == ["cut"])
        # sides of one number are of one length; in parts made several times, an edge that a copy
        # has cut in two at a corner glues to both pieces: the tabbed sides' copies then run as
        # long as the others'
        if max(lengths) - min(lengths) > TOL and (once or abs(tabbed - bare) > TOL * sum(s["make"] for s in group)):
            errors.append(f"{what}: number {label} on sides of {min(lengths):.3f} and {max(lengths):.3f} mm")
        if once and len(group) != 2:
            errors.append(f"{what}: number {label} on {len(group)} sides of parts made once")
        # a side alone with its number glues to the same side of another copy: a half tab each
        if len(group) == 1 and not once and group[0]["kinds"] not in (["tabfold", "cut"], ["cut", "tabfold"]):
            errors.append(f"{what}: number {label} on one side only, with no half tab: it glues to no side")
        elif sum(s["make"] for s in group) % 2:
            errors.append(f"{what}: number {label}: its sides' copies do not pair up")
        check_letters(label, group, errors, what)
        if texts.get(label, 0) != len(group):
            errors.append(f"{what}: number {label} written {texts.get(label, 0)} times for {len(group)} sides")
        check_label_tabs(label, group, tabs.get(label, []), errors, what)


def check_letters(label, group, errors, what):
    """Two sides of a number glue to each other and carry it bare. More sides (parts made several
    times, whose own turns make sides alike) either all carry it bare, each glued to the same side
    of another copy by half tabs, or carry letters: every 'a' side glues to a 'b' side, the sides
    of one letter run alike (of one length), and the whole tabs are all on one letter."""
    letters = sorted({s["letter"] for s in group}, key=str)
    if len(group) <= 2 or letters == [None]:
        if letters != [None]:
            errors.append(f"{what}: number {label} on {len(group)} sides with letters {letters}")
        return
    if letters != ["a", "b"]:
        errors.append(f"{what}: number {label} on {len(group)} sides lettered {letters}")
        return
    # (where a copy's edge is cut in two at a corner, its pieces glue along the whole side: the
    # sides then differ in length, which check_labels judges)
    whole = [math.dist(s["a"], s["b"]) for s in group]
    for letter in letters if max(whole) - min(whole) <= TOL else []:
        lengths = [math.dist(s["a"], s["b"]) for s in group if s["letter"] == letter]
        if max(lengths) - min(lengths) > TOL:
            errors.append(f"{what}: sides {label}{letter} of {min(lengths):.3f} and {max(lengths):.3f} mm")
    copies = [sum(s["make"] for s in group if s["letter"] == letter) for letter in letters]
    if max(whole) - min(whole) <= TOL and copies[0] != copies[1]:
        errors.append(f"{what}: number {label}: {copies[0]} sides 'a' for {copies[1]} sides 'b' to glue to")
    tabbed = {s["letter"] for s in group if "tabfold" in s["kinds"]}
    if len(tabbed) != 1:
        errors.append(f"{what}: number {label}: tabs on letters {sorted(tabbed)}")


def inside(p, triangle, slack=TOL):
    turns = [(b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
             for a, b in zip(triangle, triangle[1:] + triangle[:1])]
    size = max(math.dist(a, b) for a, b in zip(triangle, triangle[1:] + triangle[:1]))
    return all(t >= -slack * size for t in turns) or all(t <= slack * size for t in turns)


def check_numbers_on_paper(page, errors, what):
    """Every number stands on the paper of its part, not on a tab or beside the part."""
    papers = {}
    for e in page.papers:
        papers.setdefault(e.get("data-part"), []).append(points_of(e))
    off = [t.get("data-label") for t in page.texts if t.get("class") == "label" and not any(
        inside((float(t.get("x")), float(t.get("y"))), tri) for tri in papers.get(t.get("data-part"), []))]
    if off:
        errors.append(f"{what}: {len(off)} numbers off the paper, e.g. {off[:5]}")


def label_box(t):
    """A number's text on the page, from its baseline's middle: digits about 0.55 of the height
    wide, 0.7 of it tall (a little less, to spare the font's own spacing)."""
    x, y, size = float(t.get("x")), float(t.get("y")), float(t.get("font-size"))
    turn = re.match(r"rotate\(([-\d.]+)", t.get("transform") or "rotate(0")
    angle = math.radians(float(turn.group(1)))
    d, up = (math.cos(angle), math.sin(angle)), (math.sin(angle), -math.cos(angle))
    half = 0.5 * 0.5 * size * len("".join(t.itertext()))
    return [(x + a * half * d[0] + h * size * up[0], y + a * half * d[1] + h * size * up[1])
            for a, h in ((-1, 0), (1, 0), (1, 0.65), (-1, 0.65))]


def check_labels_apart(page, errors, what):
    """No two numbers of a part written over each other, but for numbers too small to read (under
    half a millimetre) on crumbs of paper with no room for them, which are counted."""
    labels = [(t.get("data-part"), label_box(t)) for t in page.texts if t.get("class") == "label"
              and float(t.get("font-size")) >= 0.5]
    FOLDS["crumbs"] += sum(t.get("class") == "label" for t in page.texts) - len(labels)
    boxes = [box(b) for _, b in labels]
    meeting = sum(1 for i in range(len(labels)) for j in range(i + 1, len(labels))
                  if labels[i][0] == labels[j][0] and boxes_meet(boxes[i], boxes[j])
                  and overlap(labels[i][1], labels[j][1], slack=0.05))
    if meeting:
        errors.append(f"{what}: {meeting} pairs of numbers written over each other")


def check_label_tabs(label, group, tabs, errors, what):
    """Whole tabs on some sides, as many copies of them as of the sides without (each seam has a
    tab on one of its sides), or a half tab on every side, all on the same half."""
    full = [s for s in group if s["kinds"] == ["tabfold"]]
    half = [s for s in group if s["kinds"] == ["tabfold", "cut"]]
    second = [s for s in group if s["kinds"] == ["cut", "tabfold"]]
    bare = [s for s in group if s["kinds"] == ["cut"]]
    seams = sum(s["make"] for s in full) == sum(s["make"] for s in bare)
    if full and not half and (seams or abs(sum(s["make"] * math.dist(s["a"], s["b"]) for s in full) -
                                         sum(s["make"] * math.dist(s["a"], s["b"]) for s in bare)) < TOL * sum(s["make"] for s in group)):
        want = [(s["page"], s["a"], s["b"]) for s in full]
    elif len(half) == len(group):
        want = [(s["page"], s["a"], ((s["a"][0] + s["b"][0]) / 2, (s["a"][1] + s["b"][1]) / 2)) for s in half]
    elif len(second) == len(group):
        want = [(s["page"], ((s["a"][0] + s["b"][0]) / 2, (s["a"][1] + s["b"][1]) / 2), s["b"]) for s in second]
    else:
        errors.append(f"{what}: number {label}: {len(full)} whole and {len(half)} half tabs on {len(group)} sides")
        return
    bases = [(n, t[0], t[1]) for n, t in tabs]
    if len(bases) != len(want) or any(
            not any(n == m and math.dist(a, c) < TOL and math.dist(b, d) < TOL for m, c, d in bases)
            for n, a, b in want):
        errors.append(f"{what}: number {label}: tabs do not sit on their fold lines")


def read_off(text):
    words = text.split()
    v, f = int(words[1]), int(words[2])
    at = 4
    verts = []
    for _ in range(v):
        verts.append(tuple(float(x) for x in words[at:at + 3]))
        at += 3
    faces = []
    for _ in range(f):
        n = int(words[at])
        faces.append([int(x) for x in words[at + 1:at + 1 + n]])
        at += 1 + n
    return verts, faces


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def is_convex(verts, faces):
    for face in faces:
        c = [sum(verts[i][k] for i in face) / len(face) for k in range(3)]
        if math.hypot(*c) < 1e-9:
            return False  # through the centre
        for v in verts:
            if dot(sub(v, c), c) > 1e-9:
                return False
    return True


def model_faces_anticlockwise(verts, faces):
    """Each face's corners anticlockwise seen from outside (the model centred on the origin)."""
    out = []
    for face in faces:
        c = [sum(verts[i][k] for i in face) / len(face) for k in range(3)]
        n = cross(sub(verts[face[1]], verts[face[0]]), sub(verts[face[2]], verts[face[1]]))
        out.append(face if dot(n, c) > 0 else face[::-1])
    return out


def paper_faces(pages):
    """By (page, part, face): its corners on the paper, anticlockwise seen from the printed side."""
    corners = {}
    for n, page in enumerate(pages):
        for e in page.papers:
            key = (n, e.get("data-part"), int(e.get("data-face")))
            for x, y in points_of(e):
                p = (x, -y)  # the page runs downwards; the model's outside looks up at us
                if not any(math.dist(p, q) < TOL for q in corners.setdefault(key, [])):
                    corners[key].append(p)
    faces = {}
    for key, pts in corners.items():
        cx, cy = sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts)
        faces[key] = sorted(pts, key=lambda p: math.atan2(p[1] - cy, p[0] - cx))
    return faces


def fold_back(pages, off_text, edge_mm, errors, what):
    """Carries each part's faces onto the model's faces across the folds, from one face of
    the part matched in every way to a model face, and checks the model comes out whole: each
    model face met once and the two sides of every number on one model edge. A part after the
    first is taken where its numbers meet those already placed."""
    verts, faces = read_off(off_text)
    faces = model_faces_anticlockwise(verts, faces)
    scale = edge_mm / math.dist(verts[faces[0][0]], verts[faces[0][1]])
    flat = paper_faces(pages)
    by_part = {}
    for key in flat:
        by_part.setdefault(key[:2], []).append(key)
    edge_faces = {}
    for f, face in enumerate(faces):
        for a, b in zip(face, face[1:] + face[:1]):
            edge_faces[(a, b)] = f
    sides = sides_of(pages)
    used, edge_of_label = set(), {}
    todo = sorted(by_part)
    while todo:
        part = next((p for p in todo if any(s["page"] == p[0] and s["part"] == p[1] and label in edge_of_label
                                            for label, group in sides.items() for s in group)), todo[0])
        todo.remove(part)
        found = None
        for f, face in enumerate(faces):
            for turn in range(len(face)) if len(face) == len(flat[by_part[part][0]]) and f not in used else []:
                match = carry(by_part[part][0], f, turn, by_part[part], flat, faces, edge_faces, verts, scale, used)
                edges = match and edges_of_sides(part, match[1], sides)
                if edges is not None and all(edge_of_label.get(l, e) == e for l, e in edges):
                    found = match
                    break
            if found:
                break
        if not found:
            errors.append(f"{what}: part {part[1]} does not fold onto the model")
            return
        used |= set(found[0].values())
        for label, edge in edges:
            if edge_of_label.setdefault(label, edge) != edge:
                errors.append(f"{what}: the sides numbered {label} fold onto different edges")
    if len(used) != len(faces):
        errors.append(f"{what}: the net folds onto {len(used)} of the model's {len(faces)} faces")
    for label in sides:
        if label not in edge_of_label:
            errors.append(f"{what}: number {label} lands on no edge")


def edges_of_sides(part, corner_maps, sides):
    """(number, model edge) for the sides of this part, or None where a side's end is no corner."""
    corner = {}
    for key, cmap in corner_maps.items():
        for p, v in cmap.items():
            corner[(round(p[0], 1), round(p[1], 1))] = v
    out = []
    for label, group in sides.items():
        for s in group:
            if (s["page"], s["part"]) != part:
                continue
            ends = frozenset(corner.get((round(p[0], 1), round(-p[1], 1))) for p in (s["a"], s["b"]))
            if None in ends:
                return None
            out.append((label, ends))
    # within the part, the two sides of one number land on one edge
    mine = {}
    for label, e in out:
        if mine.setdefault(label, e) != e:
            return None
    return out


def carry(first, f0, turn, keys, flat, faces, edge_faces, verts, scale, used):
    """Matches face `first` to model face f0 turned by `turn`, then every face of the part
    reached through a shared side; None unless all match, in shape and at each shared corner."""
    placed = {first: f0}
    corner_maps = {first: {flat[first][k]: faces[f0][(k + turn) % len(faces[f0])] for k in range(len(flat[first]))}}
    todo = [first]
    while todo:
        key = todo.pop()
        poly, cmap = flat[key], corner_maps[key]
        for other in keys:
            if other in placed:
                continue
            shared = [p for p in flat[other] if any(math.dist(p, q) < TOL for q in poly)]
            if len(shared) != 2:
                continue
            mapped = [next(v for q, v in cmap.items() if math.dist(q, p) < TOL) for p in shared]
            opp = flat[other]
            # the other face runs the shared side the opposite way: find its start in its own order
            k = next(i for i in range(len(opp)) if math.dist(opp[i], shared[0]) < TOL)
            nxt = opp[(k + 1) % len(opp)]
            a, b = (mapped[0], mapped[1]) if math.dist(nxt, shared[1]) < TOL else (mapped[1], mapped[0])
            start_paper = shared[0] if math.dist(nxt, shared[1]) < TOL else shared[1]
            g = edge_faces.get((a, b))
            if g is None or len(faces[g]) != len(opp) or g in placed.values() or g in used:
                return None
            s = next(i for i in range(len(opp)) if math.dist(opp[i], start_paper) < TOL)
            m = faces[g].index(a)
            corner_maps[other] = {opp[(s + i) % len(opp)]: faces[g][(m + i) % len(opp)] for i in range(len(opp))}
            placed[other] = g
            todo.append(other)
    if len(placed) != len(keys):
        return None
    for key, cmap in corner_maps.items():  # the paper face is the model face at print size
        items = list(cmap.items())
        for i in range(len(items)):
            for j in range(i + 1, len(items)):
                if abs(math.dist(items[i][0], items[j][0]) - scale * math.dist(verts[items[i][1]], verts[items[j][1]])) > 0.02:
                    return None
    return placed, corner_maps


def read_obj_triangles(text):
    """The solid's triangles from `polyinfo --obj N --solid`: corners anticlockwise from outside."""
    verts, tris = [], []
    for line in text.splitlines():
        words = line.split()
        if words and words[0] == "v":
            verts.append(tuple(float(x) for x in words[1:4]))
        elif words and words[0] == "f":
            tris.append(tuple(int(w.split("/")[0]) - 1 for w in words[1:4]))
    return verts, tris


def pair_keys(p, q, r1, r2, dist):
    """Shapes of two triangles p q r1 and q p r2 hinged on p q, read either way round and
    either triangle first (a mirror image keeps the kind of fold)."""
    keys = []
    for a, b, c, d in ((p, q, r1, r2), (q, p, r1, r2), (p, q, r2, r1), (q, p, r2, r1)):
        keys.append((dist(a, b), dist(a, c), dist(b, c), dist(a, d), dist(b, d)))
    return keys


def solid_fold_kinds(obj_text, scale):
    """By the length of the hinge (0.1 mm bins): the shapes of every two triangles of the solid
    that meet along an edge out of one plane, at print size, each with its kind of fold: mountain
    where the second triangle's far corner lies behind the first one's plane, seen from outside."""
    hinges, shapes = unit_fold_shapes(obj_text)
    kinds = {"hinges": [([scale * length] + [(scale * x, scale * y) for x, y in apexes], kind)
                        for (length, *apexes), kind in hinges]}
    for key, kind in shapes:
        key = tuple(scale * x for x in key)
        kinds.setdefault(round(key[0], 1), []).append((key, kind))
    return kinds


UNIT_SHAPES = {}  # by the solid's OBJ text: its hinges and fold shapes at unit size


def unit_fold_shapes(obj_text):
    """The solid's hinges (length, far corners in the hinge's frame) and the shapes of the two
    triangles beside each fold (pair_keys), each with its kind, at the solid's own size. A
    symmetric solid has few distinct shapes: each is kept once, read once per solid."""
    if obj_text in UNIT_SHAPES:
        return UNIT_SHAPES[obj_text]
    verts, tris = read_obj_triangles(obj_text)
    by_side = {}
    for t in tris:
        for k in range(3):
            by_side.setdefault((t[k], t[(k + 1) % 3]), []).append(t[(k + 2) % 3])
    hinges, shapes = {}, {}
    for (p, q), apexes in by_side.items():
        # where parts of the solid touch along an edge, every pairing across it
        for r1, r2 in ((r1, r2) for r1 in apexes for r2 in by_side.get((q, p), [])):
            add_fold_kind(hinges, shapes, verts, p, q, r1, r2)
    UNIT_SHAPES[obj_text] = list(hinges.values()), list(shapes.values())
    return UNIT_SHAPES[obj_text]


def same_shape(values):
    """A key under which shapes equal to far below the checks' tolerance fall together."""
    return tuple(round(v, 9) for v in values)


def add_fold_kind(hinges, shapes, verts, p, q, r1, r2):
    normal = cross(sub(verts[q], verts[p]), sub(verts[r1], verts[p]))
    rise = dot(normal, sub(verts[r2], verts[p])) / math.sqrt(dot(normal, normal))
    kind = "flat" if abs(rise) < 1e-6 else "mountain" if rise < 0 else "valley"
    hinge = [math.dist(verts[p], verts[q])] + [in_hinge_frame(verts[p], verts[q], verts[r]) for r in (r1, r2)]
    hinges.setdefault((same_shape([hinge[0], *hinge[1], *hinge[2]]), kind), (hinge, kind))
    if kind == "flat":
        return
    for key in pair_keys(verts[p], verts[q], verts[r1], verts[r2], math.dist):
        shapes.setdefault((same_shape(key), kind), (key, kind))


def in_hinge_frame(p, q, r):
    """Corner r seen from p, along p-q and away from it (its distance from the line)."""
    along = dot(sub(r, p), sub(q, p)) / math.dist(p, q)
    return along, math.sqrt(max(0.0, math.dist(p, r) ** 2 - along ** 2))


STEPS = 1024  # halvings of a solid triangle the reader follows: its corners' shares in 1024ths


def on_step(mm, length):
    """Whether a distance along a side of this length is a whole number of its 1024ths."""
    step = length / STEPS
    return abs(mm - round(mm / step) * step) < TOL


def piece_of(corner, length, apex):
    """Whether a paper corner (in the hinge's frame) lies in the solid triangle of the hinge
    (0, 0), (length, 0), apex, at a corner left by halving: its shares of the corners in 1024ths."""
    v = corner[1] / apex[1]
    along = corner[0] - v * apex[0]
    return on_step(v * apex[1], apex[1]) and -TOL < along and along + v * length < length + TOL and on_step(along, length)


def halved_fold_kinds(a, b, c1, c2, hinges):
    """The kinds of the solid's edges that a fold beside halved triangles lies on: the fold a
    stretch of the edge between two of its halvings, each paper triangle beside it a piece of
    the solid triangle on its side (its far corner at a corner left by halving the triangle)."""
    fold = math.dist(a, b)
    seen = [in_hinge_frame(a, b, c) for c in (c1, c2)]
    found = set()
    for (length, apex1, apex2), kind in hinges:
        if length < fold - TOL or not on_step(fold, length):
            continue
        for flip in (False, True):  # the fold read from either end
            near = [((fold - x) if flip else x, y) for x, y in seen]
            for first, second in ((near[0], near[1]), (near[1], near[0])):
                # the fold starts where both corners land on the triangles' steps
                for k in range(int((length - fold) / (length / STEPS) + 1e-6) + 1):
                    s = k * length / STEPS
                    if piece_of((first[0] + s, first[1]), length, apex1) and piece_of((second[0] + s, second[1]), length, apex2):
                        found.add(kind)
                        break
    return found


def check_fold_kinds(pages, obj_text, scale, errors, what):
    """Each fold line's kind against the solid: the two paper triangles on either side of it
    are matched in shape to two triangles of the solid meeting along an edge, and the fold must
    turn the way that edge does. Folds whose shape matches edges of both kinds are not judged."""
    kinds = solid_fold_kinds(obj_text, scale)
    judged = wrong = 0
    for n, page in enumerate(pages):
        triangles = {}
        for e in page.papers:
            triangles.setdefault(e.get("data-part"), []).append(points_of(e))
        for line in page.lines:
            if line.get("class") not in ("mountain", "valley"):
                continue
            a, b = line_ends(line)
            apexes = [next(c for c in tri if math.dist(c, a) > TOL and math.dist(c, b) > TOL)
                      for tri in triangles.get(line.get("data-part"), [])
                      if sum(min(math.dist(c, x) for c in tri) < TOL for x in (a, b)) == 2]
            if len(apexes) != 2:
                errors.append(f"{what} page {n + 1}: a fold with {len(apexes)} paper triangles beside it")
                continue
            key = pair_keys(a, b, apexes[0], apexes[1], math.dist)[0]
            found = {kind for length in (round(key[0], 1) + d for d in (-0.1, 0, 0.1))
                     for other, kind in kinds.get(round(length, 1), [])
                     if all(abs(x - y) < 2 * TOL for x, y in zip(key, other))}
            if not found:  # triangles halved to fit the page
                found = halved_fold_kinds(a, b, apexes[0], apexes[1], kinds.get("hinges", []))
                FOLDS["halved"] += bool(found)
            if found == {"flat"}:  # halves of one plane: either way
                continue
            if len(found) == 1:
                judged += 1
                wrong += line.get("class") not in found
            elif found:
                FOLDS["alike"] += 1
            else:
                errors.append(f"{what} page {n + 1}: a fold matches no two triangles of the solid")
    if wrong:
        errors.append(f"{what}: {wrong} of {judged} folds judged against the solid turn the wrong way")
    return judged


def regular_area(faces_by_type):
    total = 0
    for item in faces_by_type.split():
        count, shape = item.split("x{")
        n = int(shape.rstrip("}"))
        total += int(count) * n / 4 / math.tan(math.pi / n)
    return total


def solid_areas(readme):
    text = open(readme).read().split("<!-- solid table begins -->")[1].split("<!-- solid table ends -->")[0]
    areas = {}
    for line in text.strip().splitlines()[2:]:
        cells = [c.strip() for c in line.strip("|").split("|")]
        if len(cells) > 4:
            areas[int(cells[0])] = float(cells[4])
    return areas


FOLDS = {"judged": 0, "alike": 0, "halved": 0, "models": 0, "split": [], "crumbs": 0}


def check_model(row, pages, paper, off_text, obj_text, solid_area, errors):
    what = f"model {row['number']} ({paper})"
    headings = [re.match(r"(\d+) (.*), edge ([\d.]+) mm, page (\d+) of (\d+)$", p.heading) for p in pages]
    if not all(headings) or any(h.group(1) != row["number"] or h.group(2).upper() != row["name"].upper()
                                or int(h.group(4)) != n + 1 or int(h.group(5)) != len(pages)
                                for n, h in enumerate(headings)):
        errors.append(f"{what}: headings {[p.heading for p in pages]}")
        return
    edge_mm = float(headings[0].group(3))
    for n, page in enumerate(pages):
        check_page(page, paper, errors, f"{what} page {n + 1}")
    check_labels(pages, errors, what)
    verts, faces = read_off(off_text)
    a = math.dist(verts[faces[0][0]], verts[faces[0][1]])
    judged = check_fold_kinds(pages, obj_text, edge_mm / a, errors, what)
    FOLDS["judged"] += judged
    FOLDS["models"] += judged > 0
    paper_area = sum(area(points_of(e)) * int(e.get("data-make")) for p in pages for e in p.papers) / edge_mm ** 2
    if abs(paper_area - solid_area / a ** 2) > 2e-3 * paper_area:
        errors.append(f"{what}: paper {paper_area:.5f}, solid {solid_area / a ** 2:.5f} edge squares")
    if "/" not in row["faces_by_type"] and is_convex(verts, faces):
        if abs(paper_area - regular_area(row["faces_by_type"])) > 2e-3 * paper_area:
            errors.append(f"{what}: paper {paper_area:.5f} edge squares, faces {regular_area(row['faces_by_type']):.5f}")
        parts_of_face = {}
        for n, page in enumerate(pages):
            for e in page.papers:
                parts_of_face.setdefault(e.get("data-face"), set()).add((n, e.get("data-part")))
        if all(len(parts) == 1 for parts in parts_of_face.values()):
            fold_back(pages, off_text, edge_mm, errors, what)
        else:  # a face cut into pieces over several parts (wider than the page)
            FOLDS["split"].append(row["number"])
        if any(e.get("class") == "valley" for p in pages for e in p.lines):
            errors.append(f"{what}: a valley fold on a convex model")
    return len(pages)


def read_pages(folder, number):
    names = sorted((f for f in os.listdir(folder) if f.startswith(f"pol{int(number):03d}-p")),
                   key=lambda f: int(f.split("-p")[1].split(".")[0]))
    return [Page(ET.parse(os.path.join(folder, f)).getroot()) for f in names]


def check_pdf(polyinfo, data_dir, pages_of_cube, errors):
    r = run(polyinfo, data_dir, "--net-pdf", "6", "--tabs")
    pages = len(re.findall(rb"/Type\s*/Page\b", r.stdout))
    box = re.search(rb"/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)", r.stdout)
    if r.returncode or not r.stdout.startswith(b"%PDF") or pages != pages_of_cube or not box or \
            abs(float(box.group(1)) - 210 * 72 / 25.4) > 0.1 or abs(float(box.group(2)) - 297 * 72 / 25.4) > 0.1:
        errors.append(f"--net-pdf 6: status {r.returncode}, {pages} pages for {pages_of_cube}, box {box and box.groups()}")


def check_pdf_catalogue(polyinfo, data_dir, rows, errors):
    with tempfile.TemporaryDirectory() as out:
        r = run(polyinfo, data_dir, "--net-pdf", "all", out, "--tabs")
        names = sorted(os.listdir(out))
        want = [f"pol{int(row['number']):03d}.pdf" for row in rows]
        bad = [n for n in names if not open(os.path.join(out, n), "rb").read(5) == b"%PDF-"]
        if r.returncode or names != want or bad:
            errors.append(f"--net-pdf all: status {r.returncode}, {len(names)} files, not PDF: {bad[:5]}")


def check_refusals(polyinfo, data_dir, errors):
    for args, named in [(["--net-svg", "0"], "--net-svg"), (["--net-pdf", "110"], "--net-pdf"),
                        (["--net-svg", "6", "--edge-mm", "-3"], "--edge-mm"),
                        (["--net-svg", "6", "--edge-mm", "1000"], "--edge-mm"),
                        (["--net-svg", "6", "--paper", "A3"], "--paper"),
                        (["--net-svg", "6", "--page", "0"], "--page"),
                        (["--net-svg", "6", "--page", "9"], "--net-svg"),
                        (["--off", "6", "--paper", "A4"], "--paper")]:
        r = run(polyinfo, data_dir, *args)
        if r.returncode == 0 or r.stdout or named.encode() not in r.stderr:
            errors.append(f"{args}: status {r.returncode}, {len(r.stdout)} bytes out, message {r.stderr[:100]!r}")


def check_halved(polyinfo, data_dir, rows, offs, objs, areas, errors):
    """Sizes whose triangles are larger than the page, halved until they fit: the cube, and the
    small stellated dodecahedron (mountain and valley folds beside the halves)."""
    for number, paper, edge in (("6", "A4", "400"), ("34", "Letter", "900")):
        halved = FOLDS["halved"]
        with tempfile.TemporaryDirectory() as out:
            for n in range(1, 1000):
                r = run(polyinfo, data_dir, "--net-svg", number, "--tabs", "--paper", paper, "--edge-mm", edge, "--page", str(n))
                if r.returncode:
                    break
                with open(os.path.join(out, f"pol{int(number):03d}-p{n}.svg"), "wb") as f:
                    f.write(r.stdout)
            check_model(rows[number], read_pages(out, number), paper, offs[number], objs[number], areas[int(number)], errors)
        if FOLDS["halved"] == halved:
            errors.append(f"model {number} at {edge} mm ({paper}): no fold beside halved triangles judged")


def every_model(polyinfo, data_dir, rows, extension, errors, option, *extra):
    """One file of every model by number, written by one run of polyinfo."""
    with tempfile.TemporaryDirectory() as out:
        r = run(polyinfo, data_dir, option, "all", out, *extra)
        if r.returncode:
            errors.append(f"{option} all: status {r.returncode}: {r.stderr[-300:]!r}")
        files = {}
        for row in rows:
            path = os.path.join(out, f"pol{int(row['number']):03d}.{extension}")
            files[row["number"]] = open(path).read() if os.path.exists(path) else ""
        return files


def main():
    polyinfo, data_dir, table, readme = sys.argv[1:5]
    with open(table, newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    assert len(rows) == 109, len(rows)
    areas = solid_areas(readme)
    errors = []
    offs = every_model(polyinfo, data_dir, rows, "off", errors, "--off")
    objs = every_model(polyinfo, data_dir, rows, "obj", errors, "--obj", "--solid")
    cube_pages = 0
    for paper, extra in (("A4", []), ("Letter", ["--edge-mm", "55"]), ("A4", ["--edge-mm", "60"])):
        with tempfile.TemporaryDirectory() as out:
            r = run(polyinfo, data_dir, "--net-svg", "all", out, "--tabs", "--paper", paper, *extra)
            if r.returncode != 0 or b"skipped" in r.stderr:
                errors.append(f"--net-svg all ({paper}): status {r.returncode}: {r.stderr[-300:]!r}")
            for row in rows:
                pages = read_pages(out, row["number"])
                if not pages:
                    errors.append(f"model {row['number']} ({paper}): no pages")
                    continue
                count = check_model(row, pages, paper, offs[row["number"]], objs[row["number"]], areas[int(row["number"])], errors)
                if row["number"] == "6" and paper == "A4" and not extra:
                    cube_pages = count
    check_halved(polyinfo, data_dir, {row["number"]: row for row in rows}, offs, objs, areas, errors)
    check_pdf(polyinfo, data_dir, cube_pages, errors)
    check_pdf_catalogue(polyinfo, data_dir, rows, errors)
    check_refusals(polyinfo, data_dir, errors)
    for e in errors[:60]:
        print(e)
    print(f"{FOLDS['judged']} folds on {FOLDS['models']} model pages judged against the solid's edges, "
          f"{FOLDS['alike']} not (shaped like edges of both kinds); {FOLDS['halved']} of them beside triangles halved "
          "to fit the page")
    print(f"convex models with a face cut over several parts, not folded back: {FOLDS['split']}")
    print(f"{FOLDS['crumbs']} numbers under half a millimetre (crumbs of paper), not checked for room")
    print(f"{len(errors)} faults")
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
