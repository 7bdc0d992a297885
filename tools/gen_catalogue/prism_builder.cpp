#include "tools/gen_catalogue/builders.h"

#include <cmath>

namespace {

// n points at angles 2 pi j / n + offset, radius a, height z; appended to poly.
void addRing(RawPolyhedron& poly, int n, Real a, Real z, Real offset) {
    const Real pi = std::acos(-1.0L);
    for (int j = 0; j < n; ++j) {
        const Real angle = 2 * pi * j / n + offset;
        poly.points.push_back({a * std::cos(angle), a * std::sin(angle), z});
    }
}

// The base polygon {n/d} on the ring starting at index first.
std::vector<int> baseWalk(int n, int d, int first) {
    std::vector<int> walk;
    for (int j = 0; j < n; ++j) walk.push_back(first + (j * d) % n);
    return walk;
}

}  // namespace

// Two rings at heights +h and -h, radius a, with a^2 + h^2 = 1 and square sides: 2h = base edge.
RawPolyhedron buildPrism(Fraction base) {
    const int n = base.n, d = base.d;
    const Real pi = std::acos(-1.0L);
    const Real s = std::sin(pi * d / n);
    const Real a = 1.0 / std::sqrt(1.0 + s * s), h = a * s;
    RawPolyhedron poly;
    addRing(poly, n, a, h, 0);
    addRing(poly, n, a, -h, 0);
    poly.faces.push_back(baseWalk(n, d, 0));
    poly.faces.push_back(baseWalk(n, d, n));
    for (int j = 0; j < n; ++j) {
        const int k = (j + d) % n;
        poly.faces.push_back({j, k, n + k, n + j});
    }
    return poly;
}

// The lower ring is turned by pi d / n; the side triangles have the base edge when
// (2h)^2 = (2a)^2 (sin^2(pi d/n) - sin^2(pi d/2n)). A crossed antiprism (d > n/2) uses the same
// formula with its base {n/(n-d)} walked d steps at a time.
RawPolyhedron buildAntiprism(Fraction base) {
    const int n = base.n, d = base.d;
    const Real pi = std::acos(-1.0L);
    const Real s = std::sin(pi * d / n), t = std::sin(pi * d / (2.0 * n));
    const Real ratio = std::sqrt(s * s - t * t);  // h / a
    const Real a = 1.0 / std::sqrt(1.0 + ratio * ratio), h = a * ratio;
    RawPolyhedron poly;
    addRing(poly, n, a, h, 0);
    addRing(poly, n, a, -h, pi * d / n);
    poly.faces.push_back(baseWalk(n, d, 0));
    poly.faces.push_back(baseWalk(n, d, n));
    for (int j = 0; j < n; ++j) {
        const int k = (j + d) % n;
        poly.faces.push_back({j, k, n + j});
        poly.faces.push_back({n + j, k, n + k});
    }
    return poly;
}
