"""Catalogue models with one coordinate of one vertex moved a little, each made here from the
catalogue's file and the one changed number: each solid and each net is right or refused. Right:
status 0 and an STL that admesh finds nothing to repair in, whose volume is the unmoved model's
within 1e-4, or a PDF; refused: status 1 and a reason naming the model and the stage that
broke. The moves are ones that gave wrong solids with status 0 or a crash before every solid was
checked on its way out (tools/moved_models/search-moved.py, whose helpers this shares, finds
more). Which are refused is printed, not held: they are to become right.
Usage: check_moved_models.py POLYINFO DATA_DIR"""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "moved_models"))
from moved_files import admesh_repairs, moved_text, stl_volume  # noqa: E402

POLYINFO, DATA = sys.argv[1:3]
SCRATCH = tempfile.mkdtemp(prefix="moved-")
atexit.register(shutil.rmtree, SCRATCH, True)

# (model, vertex, coordinate, amount), and what it gave before the check: the STL but where a
# net is named.
MOVES = [
    (13, 2, 1, 6.6e-08),  # net: aborted (std::out_of_range); STL: admesh fixed 8 normals
    (13, 4, 2, 6.6e-08),  # 12 facets, volume 6432 against 135045
    (44, 0, 1, 3.6e-06),  # 14400 facets (636), admesh: 3060 degenerate, 7521 reversed, backwards edges
    (2, 0, 1, 1e-06),  # the truncated tetrahedron: no facet (refused as empty)
    (76, 0, 0, 1e-06),  # the pentagonal prism's apex (along x) raised: no facet (refused as empty)
    (18, 18, 0, 2.3e-08),  # admesh: 2 degenerate
    (38, 59, 0, 3.3e-06),  # admesh: 4 degenerate, 2 reversed
    (45, 29, 2, -1.9e-06),  # volume 224365 against 231772
    (51, 11, 1, -2.6e-07),  # admesh: 12 degenerate
    (79, 6, 0, 7.4e-06),  # admesh fixed 10 normals: triangles 2e-6 of the size high
    (85, 8, 0, -3.7e-07),  # 16 facets, volume 190358 against 226985
    (98, 12, 0, 6.3e-08),  # admesh: 2 degenerate: sides 3e-8 of the size long
    (101, 7, 0, -6.3e-08),  # admesh: 4 degenerate, 2308 normals fixed
    (103, 7, 2, -5.1e-06),  # 54 facets, volume 15363 against 193430
    # Cuts that come out closed but with the wrong volume (0.1% to 6% off) and slivers on them:
    # taking the slivers out must not let them through.
    (73, 49, 2, -1e-08),
    (73, 11, 0, -1e-09),
    (73, 49, 2, -1e-09),
    (20, 14, 2, -1e-11),
    (74, 55, 1, -1e-11),
    (62, 29, 2, 1e-11),  # 5.8% off
    (56, 44, 0, 1e-11),
]


def moved_folder(model, vertex, coordinate, amount):
    """A data folder: the catalogue with the one number changed."""
    root = os.path.join(SCRATCH, f"{model}-{vertex}-{coordinate}-{amount}")
    os.makedirs(os.path.join(root, "uniforms"))
    for name in os.listdir(os.path.join(DATA, "uniforms")):
        os.symlink(os.path.abspath(os.path.join(DATA, "uniforms", name)), os.path.join(root, "uniforms", name))
    path = os.path.join(root, "uniforms", f"pol{model:03d}.txt")
    with open(path) as f:
        text = moved_text(f.read(), vertex, coordinate, amount)
    os.remove(path)
    with open(path, "w") as f:
        f.write(text)
    return root


def polyinfo(root, *args):
    return subprocess.run([POLYINFO, root, *args], capture_output=True, timeout=120)


class MovedModels(unittest.TestCase):
    refusals = []

    @classmethod
    def tearDownClass(cls):
        print(f"\n{len(cls.refusals)} of {2 * len(MOVES)} solids and nets of moved models refused:", file=sys.stderr)
        for line in cls.refusals:
            print("  " + line, file=sys.stderr)

    def refused(self, move, output, run):
        """Whether the run is a refusal, held to name the model and the stage."""
        if run.returncode != 1:
            return False
        reason = run.stderr.decode(errors="replace")
        self.assertIn(f"model {move[0]} (", reason)
        self.assertRegex(reason, r" stage \w+: \S")
        self.assertEqual(run.stdout, b"")
        self.refusals.append(f"{move} {output}: {reason.strip()[-120:]}")
        return True

    def right_or_refused(self, move, run, volume0):
        model = move[0]
        if self.refused(move, "--stl", run):
            return
        self.assertEqual(run.returncode, 0, run.stderr)
        measured = stl_volume(run.stdout)
        self.assertIsNotNone(measured, "no STL")
        facets, volume = measured
        self.assertGreater(facets, 0)
        path = os.path.join(SCRATCH, f"{model}.stl")
        with open(path, "wb") as f:
            f.write(run.stdout)
        self.assertEqual(admesh_repairs(path), {})
        self.assertAlmostEqual(volume, volume0, delta=1e-4 * volume0)

    def test_each_solid_is_right_or_refused(self):
        volumes = {}
        for move in MOVES:
            with self.subTest(move=move):
                model = move[0]
                if model not in volumes:
                    unmoved = polyinfo(DATA, "--stl", str(model))
                    self.assertEqual(unmoved.returncode, 0, unmoved.stderr)
                    volumes[model] = stl_volume(unmoved.stdout)[1]
                folder = moved_folder(*move)
                self.right_or_refused(move, polyinfo(folder, "--stl", str(model)), volumes[model])
                net = polyinfo(folder, "--net-pdf", str(model))
                if not self.refused(move, "--net-pdf", net):
                    self.assertEqual(net.returncode, 0, net.stderr)
                    self.assertTrue(net.stdout.startswith(b"%PDF-"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
