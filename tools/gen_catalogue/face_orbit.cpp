#include "tools/gen_catalogue/face_orbit.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/gen_catalogue/point_set.h"

namespace {

const int kLongestWalk = 64;

bool samePoint(Vec3 a, Vec3 b) { return distance(a, b) < kSamePoint; }

bool hasRepeats(const std::vector<Vec3>& corners) {
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size(); ++j)
            if (samePoint(corners[i], corners[j])) return true;
    return false;
}

// The same cycle read from any start in either direction.
bool sameCycle(const std::vector<int>& a, const std::vector<int>& b) {
    const size_t n = a.size();
    if (b.size() != n) return false;
    for (size_t s = 0; s < n; ++s) {
        bool forward = true, backward = true;
        for (size_t j = 0; j < n; ++j) {
            forward = forward && a[j] == b[(s + j) % n];
            backward = backward && a[j] == b[(s + n - j) % n];
        }
        if (forward || backward) return true;
    }
    return false;
}

}  // namespace

std::vector<Vec3> mirrorWalk(Vec3 x, const Mat3& first, const Mat3& second) {
    std::vector<Vec3> walk{x};
    Mat3 g;
    for (int j = 1; j <= kLongestWalk; ++j) {
        g = g * (j % 2 == 1 ? first : second);
        const Vec3 y = g * x;
        if (j % 2 == 0 && samePoint(y, x)) break;
        if (!samePoint(y, walk.back())) walk.push_back(y);
        if (j == kLongestWalk) throw std::runtime_error("mirror walk does not close");
    }
    while (walk.size() > 1 && samePoint(walk.back(), walk.front())) walk.pop_back();
    if (walk.size() < 3 || hasRepeats(walk)) return {};
    return walk;
}

std::vector<Vec3> rotationWalk(Vec3 x, const Mat3& r) {
    std::vector<Vec3> walk{x};
    for (Vec3 y = r * x; !samePoint(y, x); y = r * y) {
        walk.push_back(y);
        if (walk.size() > kLongestWalk) throw std::runtime_error("rotation walk does not close");
    }
    if (walk.size() < 3) return {};
    return walk;
}

RawPolyhedron orbitPolyhedron(const std::vector<Mat3>& group, Vec3 generator,
                              const std::vector<std::vector<Vec3>>& baseFaces) {
    PointSet points;
    for (const Mat3& g : group) points.indexOf(g * generator);
    const size_t vertexCount = points.points().size();
    RawPolyhedron poly;
    std::map<std::vector<int>, size_t> seen;
    for (const Mat3& g : group) {
        for (const std::vector<Vec3>& base : baseFaces) {
            std::vector<int> walk;
            for (Vec3 c : base) walk.push_back(points.indexOf(g * c));
            std::vector<int> key = walk;
            std::sort(key.begin(), key.end());
            const auto found = seen.find(key);
            if (found == seen.end()) {
                seen.emplace(key, poly.faces.size());
                poly.faces.push_back(walk);
            } else if (!sameCycle(poly.faces[found->second], walk)) {
                throw std::runtime_error("two different faces on the same corners");
            }
        }
    }
    if (points.points().size() != vertexCount) throw std::runtime_error("face corner off the vertex orbit");
    poly.points = points.points();
    return poly;
}
