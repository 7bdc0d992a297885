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

// The box of the region's triangles in the frame flattenRegion gives a region seeded by its
// triangle `seed`: x along the seed's first side.
struct PieceFrame {
    Flat2 origin;
    double cosine, sine;
    Flat2 place(Flat2 p) const {
        double x = p.x - origin.x, y = p.y - origin.y;
        return {cosine * x + sine * y, cosine * y - sine * x};
    }
};

bool boxFits(const FlatBox& box, double width, double height) {
    return (box.width() <= width && box.height() <= height) || (box.width() <= height && box.height() <= width);
}

// The triangles of region r (by index into it) gathered into pieces that fit: from a seed,
// neighbours through shared sides breadth first while the piece still fits.
std::vector<std::vector<int>> fittingPieces(const PaperSurface& s, int r, double width, double height) {
    const std::vector<int>& triangles = s.regionTriangles[r];
    std::map<int, int> indexOf;
    for (size_t i = 0; i < triangles.size(); ++i) indexOf[triangles[i]] = static_cast<int>(i);
    std::vector<bool> taken(triangles.size(), false);
    std::vector<std::vector<int>> pieces;
    for (size_t seed = 0; seed < triangles.size(); ++seed) {
        if (taken[seed]) continue;
        const FlatTriangle& first = s.regionFlat[r][seed];
        double angle = std::atan2(first[1].y - first[0].y, first[1].x - first[0].x);
        PieceFrame frame{first[0], std::cos(angle), std::sin(angle)};
        FlatBox box;
        std::vector<int> piece = {static_cast<int>(seed)};
        taken[seed] = true;
        for (const Flat2& p : first) box.add(frame.place(p));
        for (size_t next = 0; next < piece.size(); ++next)
            for (int u : s.across[triangles[piece[next]]]) {
                auto found = indexOf.find(u);
                if (u < 0 || found == indexOf.end() || taken[found->second]) continue;
                FlatBox grown = box;
                for (const Flat2& p : s.regionFlat[r][found->second]) grown.add(frame.place(p));
                if (!boxFits(grown, width, height)) continue;
                box = grown;
                taken[found->second] = true;
                piece.push_back(found->second);
            }
        pieces.push_back(piece);
    }
    return pieces;
}

void flattenAll(PaperSurface* s) {
    SolidMesh mesh;
    mesh.points = s->points;
    mesh.triangles = s->triangles;
    s->regionNormal.clear();
    s->regionFlat.clear();
    for (int r = 0; r < static_cast<int>(s->regionTriangles.size()); ++r) flattenRegion(r, mesh, s);
}

}  // namespace

bool splitWideRegions(PaperSurface* s, double width, double height) {
    std::vector<std::vector<int>> regions;
    bool split = false;
    for (int r = 0; r < static_cast<int>(s->regionTriangles.size()); ++r) {
        FlatBox box;
        for (const FlatTriangle& t : s->regionFlat[r])
            for (const Flat2& p : t) box.add(p);
        if (boxFits(box, width, height)) {
            regions.push_back(s->regionTriangles[r]);
            continue;
        }
        split = true;
        for (const std::vector<int>& piece : fittingPieces(*s, r, width, height)) {
            regions.emplace_back();
            for (int i : piece) regions.back().push_back(s->regionTriangles[r][i]);
        }
    }
    if (!split) return false;
    s->regionTriangles = regions;
    for (int r = 0; r < static_cast<int>(regions.size()); ++r)
        for (int t : regions[r]) s->region[t] = r;
    flattenAll(s);
    return true;
}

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
