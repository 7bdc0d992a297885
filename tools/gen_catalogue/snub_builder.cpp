#include "tools/gen_catalogue/builders.h"

#include <cmath>
#include <stdexcept>

#include "tools/gen_catalogue/face_orbit.h"
#include "tools/gen_catalogue/schwarz_triangle.h"
#include "tools/gen_catalogue/symmetry_group.h"

namespace {

const int kMostSteps = 200;
const Real kConverged = 1e-17L;
const int kPolishingSteps = 3;

// x . A x and its gradient (A + A^T) x.
Real form(const Mat3& a, Vec3 x) { return dot(x, a * x); }
Vec3 formGradient(const Mat3& a, Vec3 x) {
    Mat3 t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.m[i][j] = a.m[i][j] + a.m[j][i];
    return t * x;
}

// Newton's method on the sphere for the point that the three corner rotations move by the same
// distance: |x - r0 x| = |x - r1 x| = |x - r2 x|, i.e. x.r0x = x.r1x = x.r2x.
Vec3 solveSnubPoint(const Mat3 r[3], Vec3 start) {
    Vec3 x = start;
    int polishing = -1;
    for (int step = 0; step < kMostSteps; ++step) {
        const Real f0 = form(r[1], x) - form(r[0], x);
        const Real f1 = form(r[2], x) - form(r[1], x);
        const Vec3 g0 = formGradient(r[1], x) - formGradient(r[0], x);
        const Vec3 g1 = formGradient(r[2], x) - formGradient(r[1], x);
        const Vec3 helper = std::fabs(x.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        const Vec3 e0 = normalised(cross(x, helper));
        const Vec3 e1 = cross(x, e0);
        const Real a = dot(g0, e0), b = dot(g0, e1), c = dot(g1, e0), d = dot(g1, e1);
        const Real det = a * d - b * c;
        const Real s = -(d * f0 - b * f1) / det;
        const Real u = -(a * f1 - c * f0) / det;
        x = normalised(x + s * e0 + u * e1);
        if (polishing < 0 && std::hypot(s, u) < kConverged) polishing = 0;
        if (polishing >= 0 && ++polishing > kPolishingSteps) return x;
    }
    throw std::runtime_error("snub point did not converge");
}

}  // namespace

RawPolyhedron buildSnub(const WythoffSymbol& symbol) {
    const SchwarzTriangle t = makeSchwarzTriangle(symbol.numbers[0], symbol.numbers[1], symbol.numbers[2]);
    Mat3 r[3];
    for (int i = 0; i < 3; ++i) r[i] = t.cornerRotation(i);
    const Vec3 x = solveSnubPoint(r, t.pointWithMirrorDistances(1, 1, 1));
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
