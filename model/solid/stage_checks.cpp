#include "model/solid/stage_checks.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "base/fatal_error.h"
#include "model/solid/tolerances.h"

bool stageChecksOn() {
#ifdef ZV_STAGE_CHECKS
    return true;
#else
    return false;
#endif
}

BuildFailure::BuildFailure(std::string model, std::string stage, const std::string& reason)
    : std::runtime_error("stage " + stage + ": " + reason),
      model(std::move(model)),
      stage(std::move(stage)),
      reason(reason) {}

void stageFailed(const char* stage, const std::string& what) { throw BuildFailure(fatalContextName(), stage, what); }

namespace {

std::string sideName(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

std::string figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void checkPiece(const char* stage, size_t index, const SolidPiece& piece, const FacePlane& plane,
                const std::vector<Vector3>& points) {
    std::string name = "piece " + std::to_string(index) + " of face " + std::to_string(piece.face);
    size_t n = piece.corners.size();
    if (n < 3) stageFailed(stage, name + " has " + std::to_string(n) + " corners");
    for (size_t j = 0; j < n; ++j) {
        int c = piece.corners[j];
        if (c < 0 || c >= static_cast<int>(points.size()))
            stageFailed(stage, name + " has no point " + std::to_string(c));
        for (size_t k = j + 1; k < n; ++k)
            if (piece.corners[k] == c) stageFailed(stage, name + " has corner " + std::to_string(c) + " twice");
    }
    for (size_t j = 0; j < n; ++j) {
        Point2 a = plane.inPlane(points[piece.corners[j]]), b = plane.inPlane(points[piece.corners[(j + 1) % n]]),
               c = plane.inPlane(points[piece.corners[(j + 2) % n]]);
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0)
            stageFailed(stage, name + " turns clockwise at corner " + std::to_string(piece.corners[(j + 1) % n]));
    }
}

}  // namespace

void checkPieces(const char* stage, const std::vector<SolidPiece>& pieces, const std::vector<FacePlane>& planes,
                 const std::vector<Vector3>& points) {
    for (size_t p = 0; p < pieces.size(); ++p) checkPiece(stage, p, pieces[p], planes[pieces[p].plane], points);
}

namespace {

// A side from point a to point b, as one key.
unsigned long long sideKey(int a, int b) {
    return static_cast<unsigned long long>(static_cast<unsigned>(a)) << 32 | static_cast<unsigned>(b);
}

void checkCorners(const char* stage, const SolidMesh& mesh) {
    const int count = static_cast<int>(mesh.points.size());
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
        const int* c = mesh.triangles[t].corners;
        for (int k = 0; k < 3; ++k)
            if (c[k] < 0 || c[k] >= count)
                stageFailed(stage, "triangle " + std::to_string(t) + " has no point " + std::to_string(c[k]));
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
            stageFailed(stage, "triangle " + std::to_string(t) + " has a corner twice");
    }
}

// Each side run back along as many times as it is run forward; the first side that is not, in
// the triangles' order, is named.
void checkSidesPaired(const char* stage, const SolidMesh& mesh) {
    std::unordered_map<unsigned long long, int> runs;
    runs.reserve(3 * mesh.triangles.size());
    for (const SolidTriangle& t : mesh.triangles)
        for (int k = 0; k < 3; ++k) ++runs[sideKey(t.corners[k], t.corners[(k + 1) % 3])];
    for (const SolidTriangle& t : mesh.triangles)
        for (int k = 0; k < 3; ++k) {
            const int a = t.corners[k], b = t.corners[(k + 1) % 3];
            auto back = runs.find(sideKey(b, a));
            const int forward = runs[sideKey(a, b)], backs = back == runs.end() ? 0 : back->second;
            if (backs != forward)
                stageFailed(stage, "not closed: side " + sideName(a, b) + " runs forward " + std::to_string(forward) +
                                       " and back " + std::to_string(backs) + " times");
        }
}

double enclosedVolume(const SolidMesh& mesh) {
    double volume = 0;
    for (const SolidTriangle& t : mesh.triangles) {
        Vector3 bc;
        cross_vec(&mesh.points[t.corners[1]], &mesh.points[t.corners[2]], &bc);
        volume += dot_vec(&mesh.points[t.corners[0]], &bc) / 6;
    }
    return volume;
}

// No triangle lower over its longest side than the finest tolerance of the solid's size: a
// lower one is a sliver whose corners and normal the single-precision files do not carry (two of
// its corners may become one).
void checkNoSlivers(const char* stage, const SolidMesh& mesh) {
    double size = 0;
    for (const Vector3& p : mesh.points) size = std::fmax(size, length(p));
    const double least = Tolerances(size).finest();
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
        const Vector3 &a = mesh.points[mesh.triangles[t].corners[0]], &b = mesh.points[mesh.triangles[t].corners[1]],
                      &c = mesh.points[mesh.triangles[t].corners[2]];
        const double longest = std::fmax(distance(a, b), std::fmax(distance(b, c), distance(c, a)));
        const double height = length(cross(b - a, c - a)) / longest;
        if (!(height >= least))
            stageFailed(stage, "triangle " + std::to_string(t) + " is a sliver: " + figure(height) +
                                   " high over a side of " + figure(longest) + ", the least is " + figure(least));
    }
}

}  // namespace

void checkClosed(const char* stage, const SolidMesh& mesh) {
    checkCorners(stage, mesh);
    checkSidesPaired(stage, mesh);
    const double volume = enclosedVolume(mesh);
    if (!mesh.triangles.empty() && !(volume > 0))
        stageFailed(stage, "not oriented outwards: the surface encloses a volume of " + std::to_string(volume));
}

void checkSolid(const SolidMesh& mesh) {
    if (mesh.triangles.empty()) stageFailed("checkSolid", "the solid is empty: no piece faces the outside");
    if (mesh.unmatchedEdges != 0)
        stageFailed("checkSolid", "not closed: " + std::to_string(mesh.unmatchedEdges) +
                                      " sides of the cut pieces meet no other piece");
    checkClosed("checkSolid", mesh);
    checkNoSlivers("checkSolid", mesh);
}
