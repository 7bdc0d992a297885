// Every model of the catalogue with one coordinate of one vertex moved by a millionth of its size
// (seeds 1 to 3) gives the solid of the model itself: closed, with the same area and volume and
// the same surface as a point set. The solid is taken as the stages leave it before its thin
// triangles are rounded (which adds points on the surface and moves none). The table of every
// case, with what differs, is written to moved_solids.txt in the test's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/fatal_error.h"
#include "base/report_log.h"
#include "model/list_points.h"
#include "model/poly_catalogue.h"
#include "model/solid/face_planes.h"
#include "model/solid/faces_on_planes.h"
#include "model/solid/outside_sides.h"
#include "model/solid/solid_measures.h"
#include "model/solid/solid_pieces.h"
#include "model/solid/solid_surface.h"
#include "model/solid/visible_regions.h"
#include "model/uniform_poly.h"

namespace {

constexpr double shift = 1e-6;

struct FatalEnd {};
[[noreturn]] void throwFatalEnd() { throw FatalEnd(); }

// The visible surface of the faces as the stages build it, over the points its triangles use.
SolidMesh visibleSurface(const std::vector<SolidFace>& faces) {
    const Tolerances tolerances(facesReach(faces));
    const FacePlanes planes = facePlanes(facesOnPlanes(faces, tolerances), tolerances.weld());
    PointWeld weld(tolerances.weld());
    const std::vector<SolidPiece> pieces = solidPieces(planes.planes, planes.faces, tolerances, weld);
    int unmatched = 0;
    const std::vector<int> outside = outsideSides(pieces, planes.planes, weld.points(), &unmatched);
    SolidMesh mesh;
    mesh.triangles = visibleTriangles(pieces, outside, planes.planes, weld.points(), tolerances);
    std::vector<int> renumbered(weld.points().size(), -1);
    for (SolidTriangle& t : mesh.triangles)
        for (int& c : t.corners) {
            if (renumbered[c] < 0) {
                renumbered[c] = static_cast<int>(mesh.points.size());
                mesh.points.push_back(weld.points()[c]);
            }
            c = renumbered[c];
        }
    return mesh;
}

// The surface, or no triangles and the failure's words when a stage stops.
SolidMesh surfaceOrFailure(const std::vector<SolidFace>& faces, std::string* failure) {
    setFatalExit(throwFatalEnd);
    try {
        SolidMesh mesh = visibleSurface(faces);
        setFatalExit(nullptr);
        return mesh;
    } catch (const FatalEnd&) {
        *failure = fatalMessage();
    }
    setFatalExit(nullptr);
    return SolidMesh{};
}

// One coordinate of one vertex of the model moved, the same in every face through it.
std::vector<SolidFace> movedFaces(const UniformPoly& poly, std::mt19937& random, std::string* what) {
    std::vector<SolidFace> faces = modelFaces(poly);
    int v = std::uniform_int_distribution<int>(0, poly.numVerts - 1)(random);
    int axis = std::uniform_int_distribution<int>(0, 2)(random);
    double by = std::uniform_int_distribution<int>(0, 1)(random) ? shift : -shift;
    const Vector3 was = listPoint(poly.vertCoordsList, v);
    for (SolidFace& face : faces)
        for (Vector3& p : face.outline)
            if (p.x == was.x && p.y == was.y && p.z == was.z) (&p.x)[axis] += by;
    *what = "vertex " + std::to_string(v) + " " + "xyz"[axis] + (by > 0 ? " +1e-6" : " -1e-6");
    return faces;
}

double pointToTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, n = cross(ab, ac);
    const double nn = dot(n, n);
    if (nn > 0) {
        const Vector3 ap = p - a;
        const double u = dot(cross(ap, ac), n) / nn, w = dot(cross(ab, ap), n) / nn;
        if (u >= 0 && w >= 0 && u + w <= 1) return std::fabs(dot(ap, n)) / std::sqrt(nn);
    }
    auto toSegment = [&p](const Vector3& s, const Vector3& e) {
        const Vector3 d = e - s;
        const double dd = dot(d, d), t = dd > 0 ? std::clamp(dot(p - s, d) / dd, 0.0, 1.0) : 0.0;
        return distance(p, s + t * d);
    };
    return std::min({toSegment(a, b), toSegment(b, c), toSegment(c, a)});
}

// The farthest any corner of one mesh lies from the surface of the other, counted from 1e-7 (a
// corner that near a triangle ends the search for its nearest).
double farthestCorner(const SolidMesh& from, const SolidMesh& to) {
    const double near = 1e-7;
    std::vector<std::pair<Vector3, Vector3>> boxes;
    for (const SolidTriangle& t : to.triangles) {
        Vector3 lo = to.points[t.corners[0]], hi = lo;
        for (int c : t.corners) {
            const Vector3& p = to.points[c];
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        boxes.push_back({lo, hi});
    }
    double farthest = 0;
    for (const Vector3& p : from.points) {
        double nearest = 1e9;
        for (size_t k = 0; k < to.triangles.size() && nearest > near; ++k) {
            const Vector3 &lo = boxes[k].first, &hi = boxes[k].second;
            const Vector3 out = {std::max({lo.x - p.x, 0.0, p.x - hi.x}), std::max({lo.y - p.y, 0.0, p.y - hi.y}),
                                 std::max({lo.z - p.z, 0.0, p.z - hi.z})};
            if (length(out) >= nearest) continue;
            const SolidTriangle& t = to.triangles[k];
            nearest = std::min(
                nearest, pointToTriangle(p, to.points[t.corners[0]], to.points[t.corners[1]], to.points[t.corners[2]]));
        }
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

struct Comparison {
    std::string failure;
    SolidMeasures measures;
    double area = 0, volume = 0, apart = 0;  // area and volume relative to the model's
};

}  // namespace

// The same solid within a millionth: closed, area and volume within 1e-5 of the model's (a
// face moved by 1e-6 of the size changes them by a few millionths), and every corner of either
// surface within 1e-5 of the other (the corner where faces meet at a shallow angle moves more
// than the vertex).
TEST(MovedCatalogue, OneCoordinateMovedByAMillionthGivesTheSameSolid) {
    reportOpen("moved_solids.report.txt");
    PolyCatalogue catalogue(109, ZV_DATA_DIR "/uniforms");
    std::FILE* table = std::fopen("moved_solids.txt", "w");
    ASSERT_NE(table, nullptr);
    std::fprintf(table, "model seed  moved            triangles  open  area-rel  volume-rel  apart  failure\n");
    int wrong = 0;
    for (int i = 0; i < catalogue.modelCount; ++i) {
        const UniformPoly& poly = *catalogue.getPoly(i);
        const SolidMesh own = visibleSurface(modelFaces(poly));
        const SolidMeasures ownMeasures = measureSolid(own);
        for (int seed = 1; seed <= 3; ++seed) {
            std::mt19937 random(seed * 1000 + i);
            std::string what;
            Comparison c;
            const SolidMesh mesh = surfaceOrFailure(movedFaces(poly, random, &what), &c.failure);
            c.measures = measureSolid(mesh);
            c.area = std::fabs(c.measures.area - ownMeasures.area) / ownMeasures.area;
            c.volume = std::fabs(c.measures.volume - ownMeasures.volume) / ownMeasures.volume;
            if (!mesh.triangles.empty()) c.apart = std::max(farthestCorner(mesh, own), farthestCorner(own, mesh));
            bool same = c.failure.empty() && !mesh.triangles.empty() && c.measures.openEdges == 0 && c.area < 1e-5 &&
                        c.volume < 1e-5 && c.apart < 1e-5;
            std::fprintf(table, "%5d %4d  %-16s %9d %5d  %8.1e  %10.1e  %5.0e  %s\n", poly.polyNumber, seed,
                         what.c_str(), c.measures.triangles, c.measures.openEdges, c.area, c.volume, c.apart,
                         c.failure.c_str());
            std::fflush(table);
            if (!same) {
                ++wrong;
                ADD_FAILURE() << "model " << poly.polyNumber << " seed " << seed << " (" << what
                              << "): " << c.measures.triangles << " triangles, " << c.measures.openEdges
                              << " open edges, area off by " << c.area << ", volume by " << c.volume
                              << ", surfaces apart by " << c.apart << " " << c.failure;
            }
        }
    }
    std::fprintf(table, "%d of %d cases differ\n", wrong, 3 * catalogue.modelCount);
    std::fclose(table);
}
