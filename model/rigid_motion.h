#pragma once
// A turn followed by a shift, the motion a face goes through when it is moved, turned about its
// own axis or swung about a hinge; composed the way a matrix stack composes.
#include "model/vector3.h"

struct RigidMotion {
    double turn[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 shift = {0, 0, 0};

    Vector3 apply(const Vector3& p) const;             // a point
    Vector3 turned(const Vector3& v) const;            // a direction
    RigidMotion then(const RigidMotion& inner) const;  // this outermost, inner applied first
};

RigidMotion shiftBy(const Vector3& v);
// A turn by degrees about the line through the centre along axis (any length), anticlockwise
// seen from the tip of axis.
RigidMotion turnAbout(double degrees, const Vector3& axis);
// A turn by degrees about the line through point along axis.
RigidMotion turnAboutLine(double degrees, const Vector3& axis, const Vector3& point);
