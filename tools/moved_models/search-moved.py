#!/usr/bin/env python3
"""Catalogue models with one coordinate of one vertex moved a little, run through polyinfo's
solid and net, keeping the moves whose outputs are wrong: a crash, a run past the time limit, or
status 0 with a solid that is empty, open, that admesh would repair, or whose volume is not the
unmoved model's (within 1e-4). A refusal (status 1 with its reason) is no fault and is not kept.

Usage: search-moved.py POLYINFO DATA_DIR [--seed S] [--runs N] [--models A-B] [--least E]
                       [--most E] [--every AMOUNT] [--timeout S] [--nets]
  each run picks a model, a vertex, a coordinate and an amount 10^u (u uniform between --least
  and --most, default -8 and -5) of either sign, rounded to two figures, from the seed's stream;
  --every moves every coordinate of every vertex of the models by AMOUNT instead, one at a time;
  --nets runs --net-pdf too. Prints one line per kept move, the form of the table in
  tests/export/check_moved_models.py, and a count at the end. Not run by the tests: a search
  of a few hundred runs takes minutes.
"""
import argparse
import collections
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from moved_files import admesh_repairs, moved_text, stl_volume, vertex_lines  # noqa: E402

# How the STL runs not kept came out: "right" or "refused".
OUTCOMES = collections.Counter()

class Catalogue:
    """A scratch data folder: links to the catalogue's files but the one being moved."""

    def __init__(self, data):
        self.data = data
        self.root = tempfile.mkdtemp(prefix="moved-")
        os.mkdir(os.path.join(self.root, "uniforms"))
        for name in os.listdir(os.path.join(data, "uniforms")):
            os.symlink(os.path.abspath(os.path.join(data, "uniforms", name)),
                       os.path.join(self.root, "uniforms", name))

    def text(self, model):
        with open(os.path.join(self.data, "uniforms", f"pol{model:03d}.txt")) as f:
            return f.read()

    def write(self, model, text):
        path = os.path.join(self.root, "uniforms", f"pol{model:03d}.txt")
        os.remove(path)
        with open(path, "w") as f:
            f.write(text)

    def restore(self, model):
        path = os.path.join(self.root, "uniforms", f"pol{model:03d}.txt")
        os.remove(path)
        os.symlink(os.path.abspath(os.path.join(self.data, "uniforms", f"pol{model:03d}.txt")), path)


def run(polyinfo, root, args, timeout):
    try:
        r = subprocess.run([polyinfo, root, *args], capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, b"", b""
    return r.returncode, r.stdout, r.stderr


def judge_stl(polyinfo, root, model, volume0, timeout):
    """What is wrong with the model's STL, or None."""
    status, out, err = run(polyinfo, root, ["--stl", str(model)], timeout)
    if status is None:
        return f"runs past {timeout} s"
    if status != 0:
        if status == 1 and err.strip():
            OUTCOMES["refused"] += 1
            return None
        return f"status {status}: {err.decode(errors='replace').strip()}"
    measured = stl_volume(out)
    if measured is None:
        return f"status 0, {len(out)} bytes that are no STL"
    facets, volume = measured
    if facets == 0:
        return "status 0, no facet"
    path = os.path.join(root, "moved.stl")
    with open(path, "wb") as f:
        f.write(out)
    repairs = admesh_repairs(path)
    if repairs:
        return f"status 0, {facets} facets, admesh: " + ", ".join(f"{k} {v}" for k, v in repairs.items())
    if abs(volume - volume0) > 1e-4 * abs(volume0):
        return f"status 0, {facets} facets, volume {volume:.0f} against {volume0:.0f}"
    OUTCOMES["right"] += 1
    return None


def judge_net(polyinfo, root, model, timeout):
    status, _, err = run(polyinfo, root, ["--net-pdf", str(model)], timeout)
    if status is None:
        return f"net runs past {timeout} s"
    # A refusal says why after the model's name; one without a reason ends with the name's ")".
    if status == 0 or (status == 1 and err.strip() and not err.rstrip().endswith(b")")):
        return None
    return f"net status {status}: {err.decode(errors='replace').strip()}"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("polyinfo")
    ap.add_argument("data")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--runs", type=int, default=200)
    ap.add_argument("--models", default="1-109")
    ap.add_argument("--least", type=float, default=-8)
    ap.add_argument("--most", type=float, default=-5)
    ap.add_argument("--every", type=float)
    ap.add_argument("--timeout", type=float, default=20)
    ap.add_argument("--nets", action="store_true")
    a = ap.parse_args()
    first, last = (int(x) for x in a.models.split("-"))
    rng = random.Random(a.seed)
    catalogue = Catalogue(a.data)
    volumes, kept = {}, 0
    if a.every is not None:
        moves = [(m, v, c, a.every) for m in range(first, last + 1)
                 for v in range(len(vertex_lines(catalogue.text(m)))) for c in range(3)]
    else:
        moves = []
        for _ in range(a.runs):
            model = rng.randint(first, last)
            vertex = rng.randrange(len(vertex_lines(catalogue.text(model))))
            coordinate = rng.randrange(3)
            amount = float(f"{rng.choice([-1, 1]) * 10 ** rng.uniform(a.least, a.most):.1e}")
            moves.append((model, vertex, coordinate, amount))
    try:
        for model, vertex, coordinate, amount in moves:
            text = catalogue.text(model)
            if model not in volumes:
                _, out, _ = run(a.polyinfo, catalogue.root, ["--stl", str(model)], 300)
                volumes[model] = stl_volume(out)[1]
            catalogue.write(model, moved_text(text, vertex, coordinate, amount))
            fault = judge_stl(a.polyinfo, catalogue.root, model, volumes[model], a.timeout)
            if not fault and a.nets:
                fault = judge_net(a.polyinfo, catalogue.root, model, a.timeout)
            catalogue.restore(model)
            if fault:
                kept += 1
                print(f"    ({model}, {vertex}, {coordinate}, {amount:.1e}),  # {fault[:110]}", flush=True)
    finally:
        shutil.rmtree(catalogue.root, True)
    print(f"# {kept} of {len(moves)} moves kept" + ("" if a.every is not None else f" (seed {a.seed})") +
          f"; of the STL files {OUTCOMES['right']} right, {OUTCOMES['refused']} refused by name")


if __name__ == "__main__":
    sys.exit(main())
