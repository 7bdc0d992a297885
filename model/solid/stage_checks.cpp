#include "model/solid/stage_checks.h"

#include <map>
#include <utility>

#include "base/fatal_error.h"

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

void checkClosed(const char* stage, const SolidMesh& mesh) {
    const int count = static_cast<int>(mesh.points.size());
    std::map<std::pair<int, int>, int> sides;
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
        const int* c = mesh.triangles[t].corners;
        for (int k = 0; k < 3; ++k)
            if (c[k] < 0 || c[k] >= count)
                stageFailed(stage, "triangle " + std::to_string(t) + " has no point " + std::to_string(c[k]));
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
            stageFailed(stage, "triangle " + std::to_string(t) + " has a corner twice");
        for (int k = 0; k < 3; ++k) ++sides[{c[k], c[(k + 1) % 3]}];
    }
    for (const auto& side : sides) {
        auto back = sides.find({side.first.second, side.first.first});
        int backs = back == sides.end() ? 0 : back->second;
        if (backs != side.second)
            stageFailed(stage, "not closed: side " + sideName(side.first.first, side.first.second) + " runs forward " +
                                   std::to_string(side.second) + " and back " + std::to_string(backs) + " times");
    }
    double volume = 0;
    for (const SolidTriangle& t : mesh.triangles) {
        Vector3 bc;
        cross_vec(&mesh.points[t.corners[1]], &mesh.points[t.corners[2]], &bc);
        volume += dot_vec(&mesh.points[t.corners[0]], &bc) / 6;
    }
    if (!mesh.triangles.empty() && !(volume > 0))
        stageFailed(stage, "not oriented outwards: the surface encloses a volume of " + std::to_string(volume));
}
