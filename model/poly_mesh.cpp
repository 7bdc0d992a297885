#include "model/poly_mesh.h"

#include <algorithm>
#include <cmath>

namespace {

// Points closer than this are one point: far below any edge of the catalogue, far above the
// rounding of two computations of the same point.
constexpr double weldStep = 1e-9;

long long cell(double v) { return std::llround(v / weldStep); }

}  // namespace

int PolyMesh::point(const Vector3& p) {
    Key key{cell(p.x), cell(p.y), cell(p.z)};
    auto found = pointAt.find(key);
    if (found != pointAt.end()) return found->second;
    points.push_back(p);
    int index = static_cast<int>(points.size()) - 1;
    pointAt.emplace(key, index);
    return index;
}

void PolyMesh::addFace(std::vector<int> cycle, const Vector3& normal) {
    std::vector<int> kept;
    for (size_t j = 0; j < cycle.size(); ++j)
        if (cycle[j] != cycle[(j + 1) % cycle.size()]) kept.push_back(cycle[j]);
    std::vector<int> distinct = kept;
    std::sort(distinct.begin(), distinct.end());
    if (std::unique(distinct.begin(), distinct.end()) - distinct.begin() < 3) return;
    faces.push_back(kept);
    normals.push_back(normal);
}

void PolyMesh::addTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal) {
    Vector3 ab, ac, turn;
    sub_vec(&b, &a, &ab);
    sub_vec(&c, &a, &ac);
    cross_vec(&ab, &ac, &turn);
    bool reversed = dot_vec(&turn, &normal) < 0;
    int ia = point(a), ib = point(b), ic = point(c);
    addFace(reversed ? std::vector<int>{ia, ic, ib} : std::vector<int>{ia, ib, ic}, normal);
}

Vector3 outwardNormal(const Vector3& normal, const Vector3& pointOnFace) {
    Vector3 out = normal;
    if (dot_vec(&normal, &pointOnFace) < -1e-12) scale_vec_in_place(-1, &out);
    return out;
}
