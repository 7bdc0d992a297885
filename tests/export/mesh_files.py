"""A reader of OFF and OBJ files written from the text formats' own rules (not from our writer),
and the checks a slicer or a polyhedron tool makes of a surface."""
import math


class Mesh:
    def __init__(self):
        self.points = []
        self.normals = []
        self.faces = []         # lists of point indices, from 0
        self.face_normals = []  # per face: the normal indices of its corners (OBJ), else []


def _index(text, count, what):
    i = int(text)
    i = i - 1 if i > 0 else count + i
    if not 0 <= i < count:
        raise ValueError(f"{what} index {text} out of range 1..{count}")
    return i


def read_off(text):
    words = [w for line in text.splitlines() for w in line.split("#")[0].split()]
    if not words or words[0] != "OFF":
        raise ValueError("no OFF keyword")
    nv, nf, ne = (int(w) for w in words[1:4])
    at = 4
    mesh = Mesh()
    for _ in range(nv):
        mesh.points.append(tuple(float(w) for w in words[at:at + 3]))
        at += 3
    for _ in range(nf):
        n = int(words[at])
        face = [int(w) for w in words[at + 1:at + 1 + n]]
        if len(face) != n or any(not 0 <= i < nv for i in face):
            raise ValueError(f"face {len(mesh.faces)} has an index out of range or is short")
        mesh.faces.append(face)
        mesh.face_normals.append([])
        at += 1 + n
    if at != len(words):
        raise ValueError("text after the last face")
    mesh.edge_count = ne
    return mesh


def read_obj(text):
    """Every object of the file; returns {name: Mesh}, indices made local to each object."""
    points, normals, objects, current = [], [], {}, None
    for line in text.splitlines():
        words = line.split("#")[0].split()
        if not words:
            continue
        if words[0] == "v":
            points.append(tuple(float(w) for w in words[1:4]))
        elif words[0] == "vn":
            normals.append(tuple(float(w) for w in words[1:4]))
        elif words[0] == "o":
            current = objects.setdefault(words[1], [])
        elif words[0] == "f":
            if current is None:
                current = objects.setdefault("", [])
            corners = []
            for corner in words[1:]:
                parts = corner.split("/")
                vi = _index(parts[0], len(points), "point")
                ni = _index(parts[2], len(normals), "normal") if len(parts) > 2 and parts[2] else None
                corners.append((vi, ni))
            current.append(corners)
        else:
            raise ValueError(f"unknown OBJ line {line!r}")
    meshes = {}
    for name, faces in objects.items():
        mesh = Mesh()
        mesh.points, mesh.normals = points, normals
        mesh.faces = [[c[0] for c in f] for f in faces]
        mesh.face_normals = [[c[1] for c in f] for f in faces]
        meshes[name] = mesh
    return meshes


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def area_vector(mesh, face):
    total = (0.0, 0.0, 0.0)
    for j, i in enumerate(face):
        c = cross(mesh.points[i], mesh.points[face[(j + 1) % len(face)]])
        total = (total[0] + c[0], total[1] + c[1], total[2] + c[2])
    return total


def centroid(mesh, face):
    return tuple(sum(mesh.points[i][k] for i in face) / len(face) for k in range(3))


def closure_problems(mesh):
    """What keeps the faces from being one closed, consistently oriented, outward surface."""
    problems = []
    directed = {}
    for f, face in enumerate(mesh.faces):
        for j, a in enumerate(face):
            b = face[(j + 1) % len(face)]
            directed.setdefault((a, b), []).append(f)
    for (a, b), faces in directed.items():
        if len(faces) != 1:
            problems.append(f"side {a}-{b} runs the same way in faces {faces}")
        elif (b, a) not in directed:
            problems.append(f"side {a}-{b} of face {faces[0]} has no face beyond it")
    volume = 0.0
    for f, face in enumerate(mesh.faces):
        area = area_vector(mesh, face)
        if dot(area, centroid(mesh, face)) <= 0:
            problems.append(f"face {f} faces inwards")
        volume += dot(mesh.points[face[0]], area) / 6  # the cone over the face from the centre
    if volume <= 0:
        problems.append(f"volume {volume} is not positive")
    return problems[:5]


def normal_problems(mesh):
    """OBJ normals: unit length, on the side the corners turn anticlockwise round."""
    problems = []
    for f, face in enumerate(mesh.faces):
        area = area_vector(mesh, face)
        size = math.sqrt(dot(area, area))
        for ni in mesh.face_normals[f]:
            n = mesh.normals[ni]
            if abs(dot(n, n) - 1) > 1e-9:
                problems.append(f"face {f}: normal {n} is not of unit length")
            if size > 1e-12 and dot(n, area) / size < 0.999:
                problems.append(f"face {f}: normal {n} does not match its corners' turn {area}")
    return problems[:5]
