#include "tools/gen_catalogue/density.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

const Real kThroughCentre = 1e-9;

Vec3 centreOf(const ModelData& model, const FaceData& face) {
    Vec3 c;
    for (int v : face.corners) c = c + model.vertices[v];
    return (Real(1) / face.corners.size()) * c;
}

// Signed winding of the face's walk round the point p of its plane, about the normal n.
int windingRound(const ModelData& model, const FaceData& face, Vec3 p, Vec3 n) {
    Real turn = 0;
    const size_t count = face.corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec3 a = model.vertices[face.corners[i]] - p;
        const Vec3 b = model.vertices[face.corners[(i + 1) % count]] - p;
        turn += std::atan2(dot(cross(a, b), n), dot(a, b));
    }
    return static_cast<int>(std::lround(turn / (2 * std::acos(Real(-1)))));
}

// Turns faces over, as flip says (+1 kept, -1 reversed), so that every edge is run once each
// way; false when that cannot be done.
bool orientFaces(const ModelData& model, std::vector<int>& flip) {
    // The faces that run each edge, with the way they run it (+1 low to high, -1 back).
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> runs;
    for (size_t f = 0; f < model.faces.size(); ++f) {
        const std::vector<int>& c = model.faces[f].corners;
        for (size_t i = 0; i < c.size(); ++i) {
            const int a = c[i], b = c[(i + 1) % c.size()];
            runs[{std::min(a, b), std::max(a, b)}].push_back({static_cast<int>(f), a < b ? 1 : -1});
        }
    }
    flip.assign(model.faces.size(), 0);  // 0: not reached yet
    for (size_t start = 0; start < flip.size(); ++start) {
        if (flip[start]) continue;
        flip[start] = 1;
        std::vector<int> todo = {static_cast<int>(start)};
        while (!todo.empty()) {
            const int f = todo.back();
            todo.pop_back();
            const std::vector<int>& c = model.faces[f].corners;
            for (size_t i = 0; i < c.size(); ++i) {
                const int a = c[i], b = c[(i + 1) % c.size()];
                int way = 0;
                for (const auto& run : runs[{std::min(a, b), std::max(a, b)}])
                    if (run.first == f) way = run.second;
                for (const auto& run : runs[{std::min(a, b), std::max(a, b)}]) {
                    if (run.first == f) continue;
                    const int wanted = -way * flip[f] * run.second;  // run the edge the other way
                    if (!flip[run.first]) {
                        flip[run.first] = wanted;
                        todo.push_back(run.first);
                    } else if (flip[run.first] != wanted) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// The degree of the surface round the centre, read along the ray from the centre in direction
// u: every face the ray meets counts with its polygon's winding number round the meeting point,
// signed by the side of the face, oriented as flip says, that the ray leaves through.
int degreeAlong(const ModelData& model, const std::vector<int>& flip, Vec3 u) {
    int degree = 0;
    for (size_t f = 0; f < model.faces.size(); ++f) {
        const FaceData& face = model.faces[f];
        const Vec3 c = centreOf(model, face);
        const Vec3& p0 = model.vertices[face.corners[0]];
        const Vec3& p1 = model.vertices[face.corners[1]];
        const Vec3 n = normalised(cross(p0 - c, p1 - c));  // the walk turns about n
        const Real along = dot(u, n);
        const Real t = dot(c, n) / along;
        if (std::fabs(along) < 1e-12 || t <= 0) continue;
        const int sign = (along > 0 ? 1 : -1) * flip[f];
        degree += sign * windingRound(model, face, t * u, n);
    }
    return std::abs(degree);
}

}  // namespace

bool modelDensity(const ModelData& model, int& density) {
    for (const FaceData& face : model.faces)
        if (length(centreOf(model, face)) < kThroughCentre) return false;
    std::vector<int> flip;
    if (!orientFaces(model, flip)) return false;
    // Directions chosen off every symmetry element of the catalogue.
    const Vec3 rays[] = {{0.1234, 0.5678, 0.8137}, {-0.7321, 0.2468, 0.3579}, {0.3141, -0.5926, -0.5358}};
    density = degreeAlong(model, flip, normalised(rays[0]));
    for (const Vec3& u : rays)
        if (degreeAlong(model, flip, normalised(u)) != density) return false;
    return true;
}

bool modelOrientable(const ModelData& model) {
    std::vector<int> flip;
    return orientFaces(model, flip);
}
