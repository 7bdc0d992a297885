#include "model/solid/triangle_refiner.h"

#include <algorithm>
#include <cmath>

#include "model/solid/tolerances.h"

namespace {

// A walk that has not arrived after this many triangles goes round in circles.
constexpr int longestWalk = 100000;
// Flips spreading from one new point stop after this many tries.
constexpr size_t mostFlipTries = 100000;

// Which side of the plane's line a to b the point lies, seen along the normal n: positive left.
double sideOf(const Vector3& a, const Vector3& b, const Vector3& p, const Vector3& n) {
    return dot(cross(b - a, p - a), n);
}

}  // namespace

double cornerAngle(const Vector3& o, const Vector3& u, const Vector3& v) {
    const Vector3 a = u - o, b = v - o;
    return std::atan2(length(cross(a, b)), dot(a, b));
}

TriangleRefiner::TriangleRefiner(SolidMesh* mesh, double finest) : mesh(*mesh), finest(finest) {
    byEdge.reserve(2 * mesh->triangles.size());
    for (size_t t = 0; t < mesh->triangles.size(); ++t) enter(static_cast<int>(t));
    changed.clear();
}

Vector3 TriangleRefiner::normalOf(int t) const { return cross(at(t, 1) - at(t, 0), at(t, 2) - at(t, 0)); }

uint64_t TriangleRefiner::keyOf(int a, int b) {
    return static_cast<uint64_t>(std::min(a, b)) << 32 | static_cast<uint32_t>(std::max(a, b));
}

void TriangleRefiner::enter(int t) {
    for (int k = 0; k < 3; ++k) byEdge[keyOf(corner(t, k), corner(t, k + 1))].push_back(t);
    changed.push_back(t);
}

void TriangleRefiner::leave(int t) {
    for (int k = 0; k < 3; ++k) {
        std::vector<int>& list = byEdge[keyOf(corner(t, k), corner(t, k + 1))];
        list.erase(std::find(list.begin(), list.end(), t));
    }
}

std::vector<int> TriangleRefiner::takeChanged() {
    std::vector<int> out;
    out.swap(changed);
    return out;
}

// The triangle across side k (corner k to k + 1) that continues the same face on the same side,
// -1 where the side is a seam: the region's outline, or an edge more than two triangles share.
int TriangleRefiner::across(int t, int k) const {
    const std::vector<int>& list = along(corner(t, k), corner(t, k + 1));
    if (list.size() != 2) return -1;
    int other = list[0] == t ? list[1] : list[0];
    if (mesh.triangles[other].face != mesh.triangles[t].face) return -1;
    const Vector3 n = normalOf(t), m = normalOf(other);
    if (dot(n, m) <= 0 || length(cross(n, m)) > Tolerances::sameDirection * (length(n) * length(m))) return -1;
    return other;
}

double TriangleRefiner::leastAngle(int t, int* least) const {
    double best = 4;
    for (int k = 0; k < 3; ++k) {
        double a = cornerAngle(at(t, k), at(t, k + 1), at(t, k + 2));
        if (a < best) best = a, *least = k;
    }
    return best;
}

// Both sides at the corner are seams: the region's outline turns that sharply there.
bool TriangleRefiner::thinByOutline(int t, int k) const { return isSeam(t, k) && isSeam(t, k + 2); }

// From triangle t across the region towards the goal: the triangle that holds it, or -1 with
// the seam that stops the way (seamSide: the triangle's side index times 3 plus the triangle).
int TriangleRefiner::walkTowards(int t, const Vector3& goal, int* seamSide) {
    for (int steps = 0; steps < longestWalk; ++steps) {
        ++done.walkSteps;
        const Vector3 n = normalOf(t);
        int exit = -1;
        double worst = 0;
        for (int k = 0; k < 3; ++k) {
            double s = sideOf(at(t, k), at(t, k + 1), goal, n) / length(n);
            if (s < worst) worst = s, exit = k;
        }
        if (exit < 0) return t;
        int next = across(t, exit);
        if (next < 0) {
            *seamSide = t * 3 + exit;
            return -1;
        }
        t = next;
    }
    *seamSide = -1;
    return -1;
}

// A seam of the triangle or of its neighbours in the region whose diametral circle holds p
// (where a point would make a sliver with it): its side index, -1 for none.
int TriangleRefiner::encroachedSeam(int t, const Vector3& p, int* side) const {
    std::vector<int> near = {t};
    for (int k = 0; k < 3; ++k)
        if (across(t, k) >= 0) near.push_back(across(t, k));
    for (int u : near)
        for (int k = 0; k < 3; ++k) {
            if (!isSeam(u, k)) continue;
            if (dot(at(u, k) - p, at(u, k + 1) - p) < 0) {
                *side = u * 3 + k;
                return u;
            }
        }
    return -1;
}

void TriangleRefiner::splitEdge(int a, int b, const Vector3& p) {
    int id = static_cast<int>(mesh.points.size());
    mesh.points.push_back(p);
    ++done.pointsAdded;
    std::vector<int> split = along(a, b), atPoint;
    for (int t : split) {
        leave(t);
        SolidTriangle& tri = mesh.triangles[t];
        int k = 0;
        while (!((tri.corners[k] == a && tri.corners[(k + 1) % 3] == b) ||
                 (tri.corners[k] == b && tri.corners[(k + 1) % 3] == a)))
            ++k;
        SolidTriangle second = tri;
        tri.corners[(k + 1) % 3] = id;
        second.corners[k] = id;
        mesh.triangles.push_back(second);
        enter(t);
        enter(static_cast<int>(mesh.triangles.size()) - 1);
        atPoint.push_back(t);
        atPoint.push_back(static_cast<int>(mesh.triangles.size()) - 1);
    }
    flipAround(id, atPoint);
}

void TriangleRefiner::splitTriangle(int t, const Vector3& p) {
    int id = static_cast<int>(mesh.points.size());
    mesh.points.push_back(p);
    ++done.pointsAdded;
    leave(t);
    SolidTriangle whole = mesh.triangles[t];
    std::vector<int> atPoint;
    for (int k = 0; k < 3; ++k) {
        SolidTriangle part = whole;
        part.corners[(k + 2) % 3] = id;
        if (k == 0) {
            mesh.triangles[t] = part;
        } else {
            mesh.triangles.push_back(part);
        }
        atPoint.push_back(k == 0 ? t : static_cast<int>(mesh.triangles.size()) - 1);
        enter(atPoint.back());
    }
    flipAround(id, atPoint);
}

// The side k of t and the triangle across it swapped for the other diagonal of their quadrilateral
// when that is convex and the thinnest of the two triangles' angles grows.
bool TriangleRefiner::flipIfRounder(int t, int k) {
    int u = across(t, k);
    if (u < 0) return false;
    int a = corner(t, k), b = corner(t, k + 1), c = corner(t, k + 2), j = 0;
    while (corner(u, j) != b) ++j;
    int d = corner(u, j + 2);
    if (byEdge.count(keyOf(c, d))) return false;
    const std::vector<Vector3>& p = mesh.points;
    Vector3 n = normalOf(t);
    if (sideOf(p[c], p[a], p[d], n) <= 0 || sideOf(p[d], p[b], p[c], n) <= 0) return false;
    int ignored;
    double before = std::min(leastAngle(t, &ignored), leastAngle(u, &ignored));
    double after =
        std::min({cornerAngle(p[c], p[a], p[d]), cornerAngle(p[a], p[d], p[c]), cornerAngle(p[d], p[c], p[a]),
                  cornerAngle(p[d], p[b], p[c]), cornerAngle(p[b], p[c], p[d]), cornerAngle(p[c], p[d], p[b])});
    if (after <= before * (1 + Tolerances::gain)) return false;
    leave(t);
    leave(u);
    mesh.triangles[t].corners[0] = c, mesh.triangles[t].corners[1] = a, mesh.triangles[t].corners[2] = d;
    mesh.triangles[u].corners[0] = d, mesh.triangles[u].corners[1] = b, mesh.triangles[u].corners[2] = c;
    enter(t);
    enter(u);
    ++done.flips;
    return true;
}

// Flips spreading out from a new point while they make triangles rounder, starting from the
// triangles along each of its edges, the edges taken by their other point in ascending order.
void TriangleRefiner::flipAround(int point, const std::vector<int>& atPoint) {
    std::vector<int> neighbours;
    for (int t : atPoint)
        for (int c : mesh.triangles[t].corners)
            if (c != point) neighbours.push_back(c);
    std::sort(neighbours.begin(), neighbours.end());
    neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
    std::vector<int> todo;
    for (int other : neighbours) {
        const std::vector<int>& list = along(other, point);
        todo.insert(todo.end(), list.begin(), list.end());
    }
    for (size_t tries = 0; !todo.empty() && tries < mostFlipTries; ++tries) {
        ++done.flipTries;
        int t = todo.back();
        todo.pop_back();
        for (int k = 0; k < 3; ++k) {
            int u = across(t, k);
            if (u >= 0 && flipIfRounder(t, k)) {
                todo.push_back(t);
                todo.push_back(u);
                break;
            }
        }
    }
}

// The point added inside triangle t, or on its side where it lies that close to one (a seam's
// side is left to the caller, to be halved).
bool TriangleRefiner::addInside(int t, const Vector3& p, int* seamSide) {
    const Vector3 n = normalOf(t);
    for (int k = 0; k < 3; ++k) {
        const Vector3 d = p - at(t, k), edge = at(t, k + 1) - at(t, k);
        if (length(d) < finest) return false;
        const double span = length(edge);
        if (sideOf(at(t, k), at(t, k + 1), p, n) / length(n) >= finest * span) continue;
        if (isSeam(t, k)) {
            *seamSide = t * 3 + k;
            return false;
        }
        const Vector3 foot = at(t, k) + dot(d, edge) / (span * span) * edge;
        splitEdge(corner(t, k), corner(t, k + 1), foot);
        return true;
    }
    splitTriangle(t, p);
    return true;
}

bool TriangleRefiner::refine(int t) {
    const Vector3 a = at(t, 0), ab = at(t, 1) - a, ac = at(t, 2) - a, n = cross(ab, ac);
    const double scale = 1 / (2 * dot(n, n));
    const Vector3 centre = a + dot(ac, ac) * scale * cross(n, ab) + dot(ab, ab) * scale * cross(ac, n);
    int side = -1;
    int holder = walkTowards(t, centre, &side);
    if (holder < 0 && side < 0) return false;
    if (holder >= 0 && encroachedSeam(holder, centre, &side) < 0 && addInside(holder, centre, &side)) return true;
    if (side < 0) return false;
    int u = side / 3, k = side % 3;
    Vector3 middle;
    interpolate_vec(&at(u, k), &at(u, k + 1), 0.5, &middle);
    if (length(middle - at(u, k)) < finest) return false;
    splitEdge(corner(u, k), corner(u, k + 1), middle);
    return true;
}
