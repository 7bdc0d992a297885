#include "tools/gen_catalogue/schwarz_triangle.h"

#include <cmath>

namespace {

// Side opposite the corner with angle a, from the spherical law of cosines for angles.
Real sideOpposite(Real a, Real b, Real c) {
    return std::acos((std::cos(a) + std::cos(b) * std::cos(c)) / (std::sin(b) * std::sin(c)));
}

Vec3 inwardNormal(Vec3 a, Vec3 b, Vec3 opposite) {
    Vec3 n = normalised(cross(a, b));
    return dot(n, opposite) < 0 ? -n : n;
}

}  // namespace

SchwarzTriangle makeSchwarzTriangle(Fraction p, Fraction q, Fraction r) {
    SchwarzTriangle t;
    const Real pi = std::acos(-1.0L);
    t.angle[0] = pi / p.value();
    t.angle[1] = pi / q.value();
    t.angle[2] = pi / r.value();
    const Real sideR = sideOpposite(t.angle[2], t.angle[0], t.angle[1]);  // P to Q
    const Real sideQ = sideOpposite(t.angle[1], t.angle[2], t.angle[0]);  // P to R
    t.corner[0] = {0, 0, 1};
    t.corner[1] = {std::sin(sideR), 0, std::cos(sideR)};
    t.corner[2] = {std::sin(sideQ) * std::cos(t.angle[0]), std::sin(sideQ) * std::sin(t.angle[0]), std::cos(sideQ)};
    for (int i = 0; i < 3; ++i) {
        const Vec3 a = t.corner[(i + 1) % 3], b = t.corner[(i + 2) % 3];
        t.normal[i] = inwardNormal(a, b, t.corner[i]);
        t.mirror[i] = reflection(t.normal[i]);
    }
    return t;
}

Vec3 SchwarzTriangle::pointWithMirrorDistances(Real w0, Real w1, Real w2) const {
    // Solves normal[i] . x = w_i through the inverse of the matrix whose rows are the normals.
    const Vec3 c0 = cross(normal[1], normal[2]);
    const Vec3 c1 = cross(normal[2], normal[0]);
    const Vec3 c2 = cross(normal[0], normal[1]);
    const Real det = dot(normal[0], c0);
    return normalised((1.0 / det) * (w0 * c0 + w1 * c1 + w2 * c2));
}

Mat3 SchwarzTriangle::cornerRotation(int i) const { return mirror[(i + 1) % 3] * mirror[(i + 2) % 3]; }
