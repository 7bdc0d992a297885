#include "tools/gen_catalogue/builders.h"

#include <cmath>
#include <stdexcept>

#include "tools/gen_catalogue/face_orbit.h"
#include "tools/gen_catalogue/schwarz_triangle.h"
#include "tools/gen_catalogue/symmetry_group.h"

// The snub vertex x is moved by the rotations round P, Q and R (by 2 pi/p, 2 pi/q, 2 pi/r) to
// three points at one distance from it. A rotation by 2 pi/p moves a point at angle t from its
// axis by 2 sin t sin(pi/p), so sin t_i sin(pi/p_i) = s for the angles t_i from x to the three
// corners. The corners of the symbol lie on x's side (t_i < 90 degrees), which is what makes a
// number below 2 (3/2, 5/3) a face walked backwards; so x . corner_i = sqrt(1 - (s/sin(pi/p_i))^2)
// fixes x for each s, and s is the smallest value that puts that point on the unit sphere.

namespace {

const int kScanSteps = 1000;
const int kMostHalvings = 200;

struct SnubEquation {
    const SchwarzTriangle& t;
    Real sines[3];

    // The point with the required products with the corners for this s (not yet of unit length).
    Vec3 point(Real s) const {
        Real c[3];
        for (int i = 0; i < 3; ++i) {
            const Real ratio = s / sines[i];
            c[i] = std::sqrt(std::fmax(Real(0), 1 - ratio * ratio));
        }
        const Vec3 c0 = cross(t.corner[1], t.corner[2]);
        const Vec3 c1 = cross(t.corner[2], t.corner[0]);
        const Vec3 c2 = cross(t.corner[0], t.corner[1]);
        const Real det = dot(t.corner[0], c0);
        return (1 / det) * (c[0] * c0 + c[1] * c1 + c[2] * c2);
    }
    Real excess(Real s) const {
        const Vec3 x = point(s);
        return dot(x, x) - 1;
    }
};

// The first sign change of the excess on a scan of (0, largest s], then halving to the last bit.
Vec3 solveSnubPoint(const SchwarzTriangle& t) {
    SnubEquation e{t, {}};
    Real largest = 1;
    for (int i = 0; i < 3; ++i) {
        e.sines[i] = std::sin(t.angle[i]);
        largest = std::fmin(largest, e.sines[i]);
    }
    Real lo = 0, hi = 0;
    const bool startsAbove = e.excess(largest / kScanSteps) > 0;
    for (int i = 1; i <= kScanSteps; ++i) {
        hi = largest * i / kScanSteps;
        if ((e.excess(hi) > 0) != startsAbove) break;
        lo = hi;
        if (i == kScanSteps) throw std::runtime_error("no snub point");
    }
    for (int i = 0; i < kMostHalvings; ++i) {
        const Real mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi) break;
        ((e.excess(mid) > 0) == startsAbove ? lo : hi) = mid;
    }
    return normalised(e.point(lo));
}

}  // namespace

RawPolyhedron buildSnub(const WythoffSymbol& symbol) {
    const SchwarzTriangle t = makeSchwarzTriangle(symbol.numbers[0], symbol.numbers[1], symbol.numbers[2]);
    Mat3 r[3];
    for (int i = 0; i < 3; ++i) r[i] = t.cornerRotation(i);
    const Vec3 x = solveSnubPoint(t);
    std::vector<std::vector<Vec3>> baseFaces;
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec3> walk = rotationWalk(x, r[i]);
        if (!walk.empty()) baseFaces.push_back(walk);
    }
    // The snub triangle: x, r0 x and r0 r1 x, the last being r2^-1 x since r0 r1 r2 = 1.
    baseFaces.push_back({x, r[0] * x, r[0] * (r[1] * x)});
    const std::vector<Mat3> group = closeGroup({r[0], r[1], r[2]});
    return orbitPolyhedron(group, x, baseFaces);
}
