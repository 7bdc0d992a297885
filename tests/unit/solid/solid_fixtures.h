#pragma once
// Inputs of the solid's stages made by hand (boxes, prisms over a polygon, a pyramid, meshes of
// triangles), the stages run up to the one under test, and what a test reads off a mesh.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "model/solid/face_planes.h"
#include "model/solid/outside_sides.h"
#include "model/solid/point_weld.h"
#include "model/solid/solid_measures.h"
#include "model/solid/solid_pieces.h"
#include "model/solid/tolerances.h"
#include "model/solid/visible_regions.h"

inline SolidFace faceOf(std::vector<Vector3> outline, int kind = 0) { return SolidFace{std::move(outline), kind}; }

inline SolidFace reversedFace(SolidFace face) {
    std::vector<Vector3> back(face.outline.rbegin(), face.outline.rend());
    return SolidFace{back, face.kind};
}

inline std::vector<SolidFace> moved(std::vector<SolidFace> faces, const Vector3& by) {
    for (SolidFace& f : faces)
        for (Vector3& p : f.outline) add_to_vec(&by, &p);
    return faces;
}

// A prism over a polygon of the xy plane (anticlockwise seen from above) from z0 up to z1: its
// top, its bottom, then a side over each side of the polygon, every face anticlockwise seen from
// outside.
inline std::vector<SolidFace> prismFaces(const std::vector<Point2>& base, double z0, double z1) {
    std::vector<Vector3> top, bottom;
    for (const Point2& p : base) top.push_back({p.x, p.y, z1}), bottom.insert(bottom.begin(), Vector3{p.x, p.y, z0});
    std::vector<SolidFace> faces = {faceOf(top), faceOf(bottom)};
    for (size_t k = 0; k < base.size(); ++k) {
        const Point2 &a = base[k], &b = base[(k + 1) % base.size()];
        faces.push_back(faceOf({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}}));
    }
    return faces;
}

inline std::vector<SolidFace> boxFaces(const Vector3& lo, const Vector3& hi) {
    return prismFaces({{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}, lo.z, hi.z);
}

// The pyramid over the square [-1, 1]^2 of the plane z = 0 with its apex at height h: the base,
// then the four sides, each outward.
inline std::vector<SolidFace> pyramidFaces(double h) {
    const Vector3 apex = {0, 0, h};
    const Vector3 base[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    std::vector<SolidFace> faces = {faceOf({base[3], base[2], base[1], base[0]})};
    for (int k = 0; k < 4; ++k) faces.push_back(faceOf({base[k], base[(k + 1) % 4], apex}));
    return faces;
}

// The solid's stages run on the faces as buildSolid runs them, up to the outside sides.
struct CutFaces {
    explicit CutFaces(const std::vector<SolidFace>& faces)
        : tolerances(facesReach(faces)),
          planes(facePlanes(faces, tolerances.weld())),
          weld(tolerances.weld()),
          pieces(solidPieces(planes.planes, planes.faces, tolerances, weld)),
          outside(outsideSides(pieces, planes.planes, weld.points(), &unmatched)) {}

    // By face, the outside sides its pieces were given.
    std::map<int, std::vector<int>> sidesByFace() const {
        std::map<int, std::vector<int>> out;
        for (size_t p = 0; p < pieces.size(); ++p) out[pieces[p].face].push_back(outside[p]);
        return out;
    }

    // The next stage: the visible pieces cut into triangles, over the welded points.
    SolidMesh visible() const {
        SolidMesh mesh;
        mesh.points = weld.points();
        mesh.triangles = visibleTriangles(pieces, outside, planes.planes, weld.points(), tolerances);
        return mesh;
    }

    Tolerances tolerances;
    FacePlanes planes;
    PointWeld weld;
    std::vector<SolidPiece> pieces;
    int unmatched = 0;
    std::vector<int> outside;
};

// The box lo..hi as twelve triangles running anticlockwise seen from outside, each with the
// number of its face (0 to 5: -z, +z, -y, +y, -x, +x) plus firstFace.
inline SolidMesh boxMesh(const Vector3& lo, const Vector3& hi, int firstFace = 0) {
    SolidMesh mesh;
    for (int i = 0; i < 8; ++i) mesh.points.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (int f = 0; f < 6; ++f) {
        const int* q = quads[f];
        mesh.triangles.push_back(SolidTriangle{{q[0], q[1], q[2]}, firstFace + f});
        mesh.triangles.push_back(SolidTriangle{{q[0], q[2], q[3]}, firstFace + f});
    }
    return mesh;
}

// Every side of every triangle is run back along by as many sides of other triangles.
inline void expectClosed(const SolidMesh& mesh) {
    std::map<std::pair<int, int>, int> sides;
    for (const SolidTriangle& t : mesh.triangles)
        for (int k = 0; k < 3; ++k) ++sides[{t.corners[k], t.corners[(k + 1) % 3]}];
    for (const auto& side : sides) {
        auto back = sides.find({side.first.second, side.first.first});
        EXPECT_EQ(back == sides.end() ? 0 : back->second, side.second)
            << "side " << side.first.first << "-" << side.first.second;
    }
}

inline double meshVolume(const SolidMesh& mesh) { return measureSolid(mesh).volume; }

// By face, the area of its triangles.
inline std::map<int, double> faceAreas(const SolidMesh& mesh) {
    std::map<int, double> areas;
    for (const SolidTriangle& t : mesh.triangles) {
        Vector3 ab, ac, n;
        sub_vec(&mesh.points[t.corners[1]], &mesh.points[t.corners[0]], &ab);
        sub_vec(&mesh.points[t.corners[2]], &mesh.points[t.corners[0]], &ac);
        cross_vec(&ab, &ac, &n);
        areas[t.face] += vec_length(&n) / 2;
    }
    return areas;
}
