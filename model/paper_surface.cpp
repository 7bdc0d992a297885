#include "model/paper_surface.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "model/disjoint_sets.h"
#include "model/edge_partners.h"
#include "model/solid_measures.h"

namespace {

// Triangles that share a side and face the same way (faces in one plane alike) are one region.
void findRegions(const SolidMesh& mesh, PaperSurface* s) {
    const int count = static_cast<int>(s->triangles.size());
    std::vector<Vector3> normals;
    for (const SolidTriangle& t : mesh.triangles) normals.push_back(triangleNormal(mesh, t));
    DisjointSets sets(count);
    std::map<std::pair<int, int>, std::vector<int>> bySide;
    for (int t = 0; t < count; ++t)
        for (int k = 0; k < 3; ++k) {
            int p = s->triangles[t].corners[k], q = s->triangles[t].corners[(k + 1) % 3];
            bySide[{std::min(p, q), std::max(p, q)}].push_back(t);
        }
    for (const auto& entry : bySide)
        for (int t : entry.second)
            for (int u : entry.second)
                if (dot_vec(&normals[t], &normals[u]) > 1 - 1e-9) sets.join(t, u);
    std::vector<int> number(count, -1);
    s->region.assign(count, -1);
    for (int t = 0; t < count; ++t) {
        int root = sets.root(t);
        if (number[root] < 0) {
            number[root] = static_cast<int>(s->regionTriangles.size());
            s->regionTriangles.emplace_back();
        }
        s->region[t] = number[root];
        s->regionTriangles[number[root]].push_back(t);
    }
}

// The region's plane: x along the first side of its first triangle, y a quarter turn on about
// the outward normal.
void flattenRegion(int r, const SolidMesh& mesh, PaperSurface* s) {
    const SolidTriangle& first = s->triangles[s->regionTriangles[r][0]];
    Vector3 normal = triangleNormal(mesh, first), x, y;
    const Vector3& origin = s->points[first.corners[0]];
    unit_dir(&origin, &s->points[first.corners[1]], &x);
    cross_vec(&normal, &x, &y);
    s->regionNormal.push_back(normal);
    std::vector<FlatTriangle> flat;
    for (int t : s->regionTriangles[r]) {
        FlatTriangle corners;
        for (int k = 0; k < 3; ++k) {
            Vector3 d;
            sub_vec(&s->points[s->triangles[t].corners[k]], &origin, &d);
            corners[k] = {dot_vec(&d, &x), dot_vec(&d, &y)};
        }
        flat.push_back(corners);
    }
    s->regionFlat.push_back(flat);
}

}  // namespace

PaperSurface paperSurface(const SolidMesh& mesh, double scale) {
    PaperSurface s;
    for (const Vector3& p : mesh.points) s.points.push_back({p.x * scale, p.y * scale, p.z * scale});
    s.triangles = mesh.triangles;
    s.across = edgePartners(mesh);
    findRegions(mesh, &s);
    SolidMesh scaled = mesh;
    scaled.points = s.points;
    for (int r = 0; r < static_cast<int>(s.regionTriangles.size()); ++r) flattenRegion(r, scaled, &s);
    return s;
}

double paperArea(const PaperSurface& surface) {
    double area = 0;
    for (const auto& region : surface.regionFlat)
        for (const FlatTriangle& t : region) area += flatTurn(t[0], t[1], t[2]) / 2;
    return area;
}

double riseAcross(const PaperSurface& s, int t, int k) {
    const SolidTriangle& a = s.triangles[t];
    int far = -1;
    for (int c : s.triangles[s.across[t][k]].corners)
        if (c != a.corners[k] && c != a.corners[(k + 1) % 3]) far = c;
    Vector3 d;
    sub_vec(&s.points[far], &s.points[a.corners[k]], &d);
    return dot_vec(&d, &s.regionNormal[s.region[t]]);
}
