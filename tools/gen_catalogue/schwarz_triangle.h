#pragma once

#include "tools/gen_catalogue/vec3.h"
#include "tools/gen_catalogue/wythoff_symbol.h"

// The spherical triangle with angles pi/p, pi/q, pi/r at its corners P, Q, R. Each side lies in
// a mirror; the mirror opposite a corner is named after it (mirror P holds Q and R). The normals
// point into the triangle.
struct SchwarzTriangle {
    Vec3 corner[3];  // P, Q, R
    Vec3 normal[3];  // inward unit normals of the mirrors opposite P, Q, R
    Mat3 mirror[3];  // reflections in those mirrors
    Real angle[3];   // pi/p, pi/q, pi/r

    // The point whose signed sines of distance to the three mirrors are proportional to w.
    Vec3 pointWithMirrorDistances(Real w0, Real w1, Real w2) const;
    // Rotation about corner i by twice its angle (the product of the two mirrors through it).
    Mat3 cornerRotation(int i) const;
};

SchwarzTriangle makeSchwarzTriangle(Fraction p, Fraction q, Fraction r);
