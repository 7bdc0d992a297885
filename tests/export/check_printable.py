"""polyinfo's STL solids judged by readers nobody here wrote: Debian's admesh finds nothing to
repair in any of the 109 and openscad imports every one, all its triangles; the STL, its size option, the solid OBJ
and its materials are read back by a reader of the formats' own.
Usage: check_printable.py POLYINFO DATA_DIR"""
import atexit
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

POLYINFO, DATA = sys.argv[1:3]
SCRATCH = tempfile.mkdtemp(prefix="printable-")
atexit.register(shutil.rmtree, SCRATCH, True)
STL_DIR = os.path.join(SCRATCH, "stl")

# The admesh counts that name a repair; all must stay 0.
REPAIRS = ["Degenerate facets", "Edges fixed", "Facets removed", "Facets added", "Facets reversed",
           "Backwards edges", "Normals fixed", "Total disconnected facets"]


def polyinfo(*args, text=True):
    return subprocess.run([POLYINFO, DATA, *args], capture_output=True, text=text, timeout=300)


def read_stl(data):
    """(header, [(normal, (a, b, c))]) from a binary STL."""
    count = struct.unpack_from("<I", data, 80)[0]
    if len(data) != 84 + 50 * count:
        raise ValueError(f"{len(data)} bytes for {count} triangles")
    triangles = []
    for i in range(count):
        values = struct.unpack_from("<12f", data, 84 + 50 * i)
        triangles.append((values[0:3], (values[3:6], values[6:9], values[9:12])))
    return data[:80], triangles


def setUpModule():
    result = polyinfo("--stl", "all", STL_DIR)
    if result.returncode != 0:
        raise RuntimeError(result.stderr)


class Readers(unittest.TestCase):
    def test_admesh_finds_nothing_to_repair(self):
        for n in range(1, 110):
            path = os.path.join(STL_DIR, f"pol{n:03d}.stl")
            with self.subTest(model=n):
                report = subprocess.run(["admesh", path], capture_output=True, text=True, timeout=300).stdout
                for name in REPAIRS:
                    found = re.search(re.escape(name) + r"\s*:\s*(\d+)", report)
                    self.assertIsNotNone(found, name)
                    self.assertEqual(int(found.group(1)), 0, name)

    def test_openscad_imports_every_solid(self):
        for n in range(1, 110):
            path = os.path.join(STL_DIR, f"pol{n:03d}.stl")
            with self.subTest(model=n):
                scad = os.path.join(SCRATCH, f"import{n}.scad")
                with open(scad, "w") as f:
                    f.write(f'import("{path}");\n')
                out = os.path.join(SCRATCH, f"import{n}.off")
                run = subprocess.run(["openscad", "-o", out, scad], capture_output=True, text=True, timeout=300)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertNotIn("WARNING", run.stderr)
                self.assertNotIn("ERROR", run.stderr)
                facets = re.search(r"Facets:\s*(\d+)", run.stderr)
                with open(path, "rb") as f:
                    _, triangles = read_stl(f.read())
                self.assertIsNotNone(facets, run.stderr)
                self.assertEqual(int(facets.group(1)), len(triangles))


class Formats(unittest.TestCase):
    def test_stl_is_sized_positive_and_outward(self):
        small = polyinfo("--stl", "34", "--size-mm", "25", text=False)
        self.assertEqual(small.returncode, 0)
        header, triangles = read_stl(small.stdout)
        self.assertTrue(header.startswith(b"pol034 SMALL STELLATED DODECAHEDRON"))
        self.assertEqual(len(triangles), 60)
        corners = [p for _, t in triangles for p in t]
        extent = [max(p[k] for p in corners) - min(p[k] for p in corners) for k in range(3)]
        self.assertAlmostEqual(max(extent), 25, places=4)
        self.assertGreaterEqual(min(min(p) for p in corners), 0)
        volume = sum(a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                     + a[2] * (b[0] * c[1] - b[1] * c[0]) for _, (a, b, c) in triangles) / 6
        self.assertGreater(volume, 0)
        with open(os.path.join(STL_DIR, "pol034.stl"), "rb") as f:
            default = read_stl(f.read())[1]
        scale = 80 / 25
        self.assertAlmostEqual(default[0][1][0][0], triangles[0][1][0][0] * scale, places=3)

    def test_solid_obj_groups_by_face_type_with_materials(self):
        obj = polyinfo("--obj", "78", "--solid")
        mtl = polyinfo("--mtl", "78")
        self.assertEqual(obj.returncode, 0, obj.stderr)
        self.assertIn("mtllib pol078.mtl", obj.stdout)
        groups = re.findall(r"^g (\S+)\nusemtl (\S+)$", obj.stdout, re.M)
        self.assertEqual(groups, [("{4}", "shape_4"), ("{5/2}", "shape_5_2")])
        faces = [line for line in obj.stdout.splitlines() if line.startswith("f ")]
        self.assertEqual(len(faces), 36)
        materials = dict(re.findall(r"newmtl (\S+)\nKd ([^\n]+)", mtl.stdout))
        self.assertEqual(materials, {"shape_4": "0 1 1", "shape_5_2": "1 0.5 0"})

    def test_mistakes_are_named(self):
        for args, words in [(["--stl", "110"], "no model '110'"), (["--stl", "3", "--dual"], "--dual"),
                            (["--off", "3", "--size-mm", "20"], "--size-mm: needs --stl"),
                            (["--stl", "3", "--size-mm", "0"], "is not a size"),
                            (["--off", "3", "--solid"], "--solid: needs --obj")]:
            with self.subTest(args=args):
                run = polyinfo(*args)
                self.assertEqual(run.returncode, 2)
                self.assertIn(words, run.stderr)
                self.assertEqual(run.stdout, "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
