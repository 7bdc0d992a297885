"""polyinfo's OFF and OBJ files read back by an independent reader and judged against the
catalogue table.  Usage: check_exports.py POLYINFO DATA_DIR CATALOGUE_TSV"""
import atexit
import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from mesh_files import area_vector, closure_problems, dot, normal_problems, read_obj, read_off, sub

POLYINFO, DATA, CATALOGUE = sys.argv[1:4]
SCRATCH = tempfile.mkdtemp(prefix="export-")
atexit.register(shutil.rmtree, SCRATCH, True)


def catalogue():
    with open(CATALOGUE, newline="") as table:
        return {int(row["number"]): row for row in csv.DictReader(table, delimiter="\t")}


ROWS = catalogue()


def polyinfo(*args):
    return subprocess.run([POLYINFO, DATA, *args], capture_output=True, text=True, timeout=120)


def face_types(row):
    """[(n, d, count)] from '4x{3} 4x{6}' or '12x{5/2}'."""
    out = []
    for count, n, d in re.findall(r"(\d+)x\{(\d+)(?:/(\d+))?\}", row["faces_by_type"]):
        out.append((int(n), int(d or 1), int(count)))
    return out


def fan_triangles(row):
    """The triangles the screen fills the faces with: n for a convex face, 2n for a star."""
    return sum(count * (n if d == 1 or d == n - 1 else 2 * n) for n, d, count in face_types(row))


def is_convex(row):
    """Platonic, Archimedean, prisms and antiprisms: no fraction in the symbol or configuration."""
    return "/" not in row["wythoff_symbol"] and "/" not in row["vertex_configuration"]


def has_infinite_dual(row):
    return int(row["faces_through_centre"]) > 0


def write_all(fmt, *options):
    folder = tempfile.mkdtemp(dir=SCRATCH)
    result = polyinfo(fmt, "all", folder, *options)
    return folder, result


def read_all(folder, ext, reader):
    out = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name)) as f:
            out[int(name[3:6])] = reader(f.read())
        assert name.endswith("." + ext), name
    return out


class WholeCatalogue(unittest.TestCase):
    """Every model of the catalogue, both formats."""

    @classmethod
    def setUpClass(cls):
        off_folder, cls.off_run = write_all("--off")
        obj_folder, cls.obj_run = write_all("--obj")
        cls.offs = read_all(off_folder, "off", read_off)
        cls.objs = read_all(obj_folder, "obj", read_obj)

    def test_every_model_written(self):
        self.assertEqual(self.off_run.returncode, 0, self.off_run.stderr)
        self.assertEqual(self.obj_run.returncode, 0, self.obj_run.stderr)
        self.assertEqual(sorted(self.offs), list(range(1, 110)))
        self.assertEqual(sorted(self.objs), list(range(1, 110)))

    def test_off_counts_match_the_catalogue(self):
        for number, mesh in self.offs.items():
            row = ROWS[number]
            with self.subTest(model=number):
                self.assertEqual(len(mesh.points), int(row["V"]))
                self.assertEqual(len(mesh.faces), int(row["F"]))
                self.assertEqual(mesh.edge_count, int(row["E"]))
                sides = sorted(n for n, d, count in face_types(row) for _ in range(count))
                self.assertEqual(sorted(len(f) for f in mesh.faces), sides)

    def test_obj_triangles_are_the_filled_fans(self):
        for number, meshes in self.objs.items():
            row = ROWS[number]
            with self.subTest(model=number):
                self.assertEqual(list(meshes), ["uniform"])
                mesh = meshes["uniform"]
                self.assertEqual(len(mesh.faces), fan_triangles(row))
                self.assertTrue(all(len(f) == 3 for f in mesh.faces))
                self.assertEqual(normal_problems(mesh), [])

    def test_convex_models_are_closed_and_outward(self):
        convex = [n for n in ROWS if is_convex(ROWS[n])]
        self.assertEqual(len(convex), 34)  # 5 + 13 + 8 prisms + 8 antiprisms
        for number in convex:
            with self.subTest(model=number):
                self.assertEqual(closure_problems(self.offs[number]), [])
                self.assertEqual(closure_problems(self.objs[number]["uniform"]), [])

    def test_one_model_on_standard_output_is_the_folder_file(self):
        run = polyinfo("--obj", "75")
        self.assertEqual(run.returncode, 0, run.stderr)
        mesh = read_obj(run.stdout)["uniform"]
        self.assertEqual(len(mesh.faces), fan_triangles(ROWS[75]))


class Variants(unittest.TestCase):
    """The dual, the truncation and the morph on a few models: cube, snub dodecahedron, the two
    special dual kinds (20: centroid centres, 18: crossed quadrilaterals), a star (41) and a
    hemi-polyhedron (3)."""

    def solid(self, fmt, number, *options):
        run = polyinfo(fmt, str(number), *options)
        self.assertEqual(run.returncode, 0, run.stderr)
        return read_off(run.stdout) if fmt == "--off" else read_obj(run.stdout)

    def test_dual_swaps_vertices_and_faces(self):
        for number in (6, 29, 20, 18, 41):
            row = ROWS[number]
            with self.subTest(model=number):
                off = self.solid("--off", number, "--dual")
                self.assertEqual((len(off.points), len(off.faces)), (int(row["F"]), int(row["V"])))
                self.assertEqual({len(f) for f in off.faces}, {int(row["k"])})
                obj = self.solid("--obj", number, "--dual")["dual"]
                self.assertEqual(normal_problems(obj), [])
                if is_convex(row):
                    self.assertEqual(closure_problems(off), [])
                    self.assertEqual(closure_problems(obj), [])

    def test_older_spellings_write_the_same_files(self):
        self.assertEqual(polyinfo("--dual-off", "6").stdout, polyinfo("--off", "6", "--dual").stdout)
        for fmt in ("--off", "--obj"):
            with self.subTest(format=fmt):
                one = polyinfo(fmt, "41", "--truncation", "0.3")
                self.assertEqual(one.returncode, 0, one.stderr)
                for older in ("--truncate", "--trunc"):
                    self.assertEqual(polyinfo(fmt, "41", older, "0.3").stdout, one.stdout)

    def test_net_triangles_fold_from_the_solid_to_the_plane(self):
        for number in (6, 41):
            row = ROWS[number]
            with self.subTest(model=number):
                closed = self.solid("--obj", number, "--net", "0")["net"]
                self.assertEqual(len(closed.faces), fan_triangles(row))
                self.assertEqual(len(closed.points), len(self.solid("--obj", number)["uniform"].points))
                flat = self.solid("--obj", number, "--net", "1")["net"]
                self.assertEqual(len(flat.faces), fan_triangles(row))
                normal = area_vector(flat, flat.faces[0])
                length = dot(normal, normal) ** 0.5
                origin = flat.points[flat.faces[0][0]]
                for p in flat.points:
                    self.assertAlmostEqual(dot(sub(p, origin), normal) / length, 0, places=9)

    def test_truncation_counts_and_welds(self):
        for number in (6, 29, 41, 3):
            row = ROWS[number]
            V, E, F, k = (int(row[c]) for c in ("V", "E", "F", "k"))
            for amount, points, faces in (("0.5", V * k, F + V), ("1", E, F + V), ("0", V, F)):
                with self.subTest(model=number, amount=amount):
                    off = self.solid("--off", number, "--truncate", amount)
                    self.assertEqual((len(off.points), len(off.faces)), (points, faces))
                    obj = self.solid("--obj", number, "--truncate", amount)["truncation"]
                    self.assertEqual(normal_problems(obj), [])
                    if is_convex(row):
                        self.assertEqual(closure_problems(off), [])
                        self.assertEqual(closure_problems(obj), [])

    def test_morph_triangles(self):
        for number in (6, 29, 20, 41):
            row = ROWS[number]
            V, E, F, k = (int(row[c]) for c in ("V", "E", "F", "k"))
            for amount in ("0", "0.5", "1"):
                with self.subTest(model=number, amount=amount):
                    off = self.solid("--off", number, "--morph", amount)
                    self.assertEqual((len(off.points), len(off.faces)), (V + F + E, 2 * V * k))
                    obj = self.solid("--obj", number, "--morph", amount)["morph"]
                    self.assertEqual(len(obj.faces), 2 * V * k)
                    self.assertEqual(normal_problems(obj), [])
                    if is_convex(row):
                        self.assertEqual(closure_problems(off), [])
                        self.assertEqual(closure_problems(obj), [])

    def test_infinite_duals_are_named_and_skipped(self):
        infinite = sorted(n for n in ROWS if has_infinite_dual(ROWS[n]))
        folder, run = write_all("--obj", "--dual")
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertTrue(run.stderr.endswith(
            f"polyinfo: {len(infinite)} of 109 models skipped (--allow-skips accepts that)\n"), run.stderr)
        folder, run = write_all("--obj", "--dual", "--allow-skips")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(sorted(int(n[3:6]) for n in os.listdir(folder)),
                         sorted(set(ROWS) - set(infinite)))
        for number in infinite:
            self.assertIn(f"skipped model {number} ", run.stderr)


class BadInput(unittest.TestCase):
    """A clear message naming the argument, a non-zero status and no file left behind."""

    def test_table(self):
        folder = tempfile.mkdtemp(dir=SCRATCH)
        blocker = os.path.join(folder, "pol001.obj")
        os.mkdir(blocker)  # a folder where the first file would go: its rename must fail
        not_a_folder = os.path.join(folder, "plain")
        open(not_a_folder, "w").close()
        cases = [
            (["--off", "0"], 2, "--off: no model '0'"),
            (["--obj", "110"], 2, "--obj: no model '110'"),
            (["--off", "seven"], 2, "--off: no model 'seven'"),
            (["--off"], 2, "--off: a model number"),
            (["--obj", "3", "--truncate", "1.5"], 2, "--truncate: amount 1.5 is outside 0..1"),
            (["--obj", "3", "--morph", "-0.1"], 2, "--morph: amount -0.1 is outside 0..1"),
            (["--off", "3", "--morph", "half"], 2, "--morph: 'half' is not a number"),
            (["--off", "3", "--truncate"], 2, "--truncate: the amount (0 to 1) is missing"),
            (["--off", "3", "--dual", "--morph", "0.5"], 2, "--morph: only one of"),
            (["--off", "3", "--dual"], 1, "--dual: model 3 (OCTAHEMIOCTAHEDRON) has dual vertices at infinity"),
            (["--off", "3", "--net", "0.5"], 2, "--net: has no whole faces to write as OFF"),
            (["--obj", "all"], 2, "--obj all: the output folder is missing"),
            (["--obj", "all", os.path.join(not_a_folder, "out")], 1, f"cannot write into {not_a_folder}/out"),
            (["--obj", "all", folder], 1, f"cannot write {blocker}"),
            (["--frobnicate"], 2, "'--frobnicate': unknown option"),
            (["--off", " 6"], 2, "--off: no model ' 6'"),
            (["--off", "0x6"], 2, "--off: no model '0x6'"),
            (["--obj", "3", "--morph", "0x1"], 2, "--morph: '0x1' is not a number"),
            (["--net-svg", "3", "--edge-mm", "1e2"], 2, "--edge-mm: '1e2' is not a length"),
        ]
        for args, status, message in cases:
            with self.subTest(args=args):
                run = polyinfo(*args)
                self.assertEqual(run.returncode, status)
                self.assertIn(message, run.stderr)
                if status == 2:
                    self.assertEqual(run.stdout, "")
                self.assertEqual(sorted(os.listdir(folder)), ["plain", "pol001.obj"])
                self.assertEqual(os.listdir(blocker), [])

    def test_lost_standard_output_is_an_error(self):
        for args in (["--obj", "28"], []):
            with self.subTest(args=args), open("/dev/full", "w") as full:
                run = subprocess.run([POLYINFO, DATA, *args], stdout=full, stderr=subprocess.PIPE,
                                     text=True, timeout=60)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stderr, "polyinfo: cannot write standard output: No space left on device\n")
        closed = subprocess.run(["bash", "-c", 'exec "$0" "$1" --off 6 >&-', POLYINFO, DATA],
                                stderr=subprocess.PIPE, text=True, timeout=60)
        self.assertEqual(closed.returncode, 1)
        self.assertEqual(closed.stderr, "polyinfo: standard output is closed\n")


class Diagnostics(unittest.TestCase):
    """One stream, warnings only about what was asked, help on request."""

    def test_help_is_usage_on_standard_output(self):
        for option in ("--help", "-h"):
            with self.subTest(option=option):
                run = polyinfo(option)
                self.assertEqual(run.returncode, 0)
                self.assertTrue(run.stdout.startswith("usage: polyinfo "), run.stdout)
                self.assertEqual(run.stderr, "")

    def test_warnings_only_for_the_model_asked(self):
        cases = [([], ""), (["--off", "6"], ""),
                 (["--off", "3"], "polyinfo: model 3 (OCTAHEMIOCTAHEDRON) has faces through the centre\n")]
        for args, warning in cases:
            with self.subTest(args=args):
                run = polyinfo(*args)
                self.assertEqual(run.returncode, 0)
                self.assertEqual(run.stderr, warning)


def catalogue_copy():
    """A data folder of its own holding the catalogue's files, for a test to change."""
    folder = tempfile.mkdtemp(dir=SCRATCH)
    shutil.copytree(os.path.join(DATA, "uniforms"), os.path.join(folder, "uniforms"))
    return folder


def move_coordinate(folder, number, vertex, axis, delta):
    """Moves one coordinate of one vertex of model number in folder's catalogue by delta."""
    path = os.path.join(folder, "uniforms", f"pol{number:03d}.txt")
    with open(path) as f:
        lines = f.read().split("\n")
    row = lines.index("vertices") + 1 + vertex
    values = lines[row].split()
    values[axis] = "%.16f" % (float(values[axis]) + delta)
    lines[row] = " " + "  ".join(values)
    with open(path, "w") as f:
        f.write("\n".join(lines))


def polyinfo_in(folder, *args):
    return subprocess.run([POLYINFO, folder, *args], capture_output=True, timeout=120)


class Refusals(unittest.TestCase):
    """A model whose file or solid is wrong is named with why; an all run goes on past a solid it
    cannot build and ends 1 naming the models left out."""

    def test_a_number_that_is_not_the_files_ends_the_run_naming_the_file(self):
        data = catalogue_copy()
        shutil.copy(os.path.join(data, "uniforms", "pol012.txt"), os.path.join(data, "uniforms", "pol013.txt"))
        out = os.path.join(data, "out")
        for fmt in ("--stl", "--net-pdf"):
            with self.subTest(fmt=fmt):
                run = polyinfo_in(data, fmt, "all", out)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stderr.decode(), f"polyinfo: {data}/uniforms/pol013.txt : the model number 12 "
                                 "differs from the file's name: pol013.txt is model 13\n")
                self.assertFalse(os.path.exists(out))

    def test_a_net_that_aborted_is_written_or_refused_by_name(self):
        # One coordinate of model 13 moved by 7.8e-8 made the net builder abort (status 134).
        data = catalogue_copy()
        move_coordinate(data, 13, 4, 0, -7.786405778782823e-08)
        for fmt, start in (("--net-pdf", b"%PDF"), ("--net-svg", b"<?xml")):
            with self.subTest(fmt=fmt):
                run = polyinfo_in(data, fmt, "13")
                if run.returncode == 0:
                    self.assertTrue(run.stdout.startswith(start), run.stdout[:40])
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertRegex(run.stderr.decode(),
                                     rf"^polyinfo: {fmt}: model 13 \(SMALL CUBICUBOCTAHEDRON\) stage \w+: \S.*\n$")

    def test_a_refused_model_is_named_and_the_run_goes_on(self):
        # The square prism with one corner raised by 1.2e-6 came out empty; if its solid is built
        # right, it is written with the rest.
        data = catalogue_copy()
        move_coordinate(data, 82, 6, 2, 1.225615077083588e-06)
        for fmt, name in (("--stl", "pol%03d.stl"), ("--net-pdf", "pol%03d.pdf")):
            with self.subTest(fmt=fmt):
                out = tempfile.mkdtemp(dir=SCRATCH)
                run = polyinfo_in(data, fmt, "all", out, "--allow-skips")
                said = run.stderr.decode()
                refused = run.returncode != 0
                if refused:
                    self.assertEqual(run.returncode, 1, said)
                    self.assertRegex(said, r"(^|\n)polyinfo: refused model 82 \(SQUARE PRISM\): stage \w+: \S")
                    self.assertTrue(said.endswith("polyinfo: 1 of 109 models refused: 82\n"), said)
                expected = {name % n for n in ROWS if not (refused and n == 82)}
                self.assertEqual(set(os.listdir(out)), expected)
        single = polyinfo_in(data, "--stl", "82")
        if single.returncode:
            self.assertEqual(single.returncode, 1)
            self.assertRegex(single.stderr.decode(), r"^polyinfo: --stl: model 82 \(SQUARE PRISM\) stage \w+: \S.*\n$")


def mount_small_disk(folder):
    """A 64 KiB tmpfs over folder; False where mounting is not allowed."""
    return subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                          capture_output=True).returncode == 0


class WrittenFiles(unittest.TestCase):
    """Exported files appear whole or not at all, with the permissions the umask leaves."""

    def test_full_disk_leaves_no_partial_file(self):
        folder = tempfile.mkdtemp(dir=SCRATCH)
        if not mount_small_disk(folder):
            self.skipTest("no tmpfs can be mounted here")
        try:
            run = polyinfo("--off", "all", folder)
            self.assertEqual(run.returncode, 1)
            self.assertRegex(run.stderr, rf"polyinfo: cannot write {folder}/pol\d{{3}}\.off: No space left on device\n$")
            names = sorted(os.listdir(folder))
            self.assertTrue(names and all(re.fullmatch(r"pol\d{3}\.off", n) for n in names), names)
            for name in names:
                with open(os.path.join(folder, name)) as written:
                    self.assertEqual(written.read(), polyinfo("--off", str(int(name[3:6]))).stdout, name)
        finally:
            subprocess.run(["umount", folder])

    def test_a_model_written_as_pages_keeps_all_of_them_or_none(self):
        # Model 109's net takes two pages, the catalogue's only one that does; a folder in the way
        # of the second leaves neither.
        folder = tempfile.mkdtemp(dir=SCRATCH)
        blocker = os.path.join(folder, "pol109-p2.svg")
        os.mkdir(blocker)
        run = polyinfo("--net-svg", "all", folder)
        self.assertEqual(run.returncode, 1)
        self.assertTrue(run.stderr.endswith(f"polyinfo: cannot write {blocker}: a folder, not a regular file\n"),
                        run.stderr)
        names = set(os.listdir(folder))
        self.assertNotIn("pol109-p1.svg", names)
        self.assertEqual(names, {"pol109-p2.svg"} | {f"pol{n:03d}-p1.svg" for n in range(1, 109)})

    def test_files_follow_the_umask(self):
        folder = tempfile.mkdtemp(dir=SCRATCH)
        run = subprocess.run([POLYINFO, DATA, "--off", "all", folder], capture_output=True,
                             text=True, timeout=120, preexec_fn=lambda: os.umask(0o022))
        self.assertEqual(run.returncode, 0, run.stderr)
        modes = {oct(os.stat(os.path.join(folder, n)).st_mode & 0o777) for n in os.listdir(folder)}
        self.assertEqual(modes, {"0o644"})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
