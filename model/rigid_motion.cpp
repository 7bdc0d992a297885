#include "model/rigid_motion.h"

#include <cmath>

Vector3 RigidMotion::turned(const Vector3& v) const {
    return {turn[0][0] * v.x + turn[0][1] * v.y + turn[0][2] * v.z,
            turn[1][0] * v.x + turn[1][1] * v.y + turn[1][2] * v.z,
            turn[2][0] * v.x + turn[2][1] * v.y + turn[2][2] * v.z};
}

Vector3 RigidMotion::apply(const Vector3& p) const {
    Vector3 q = turned(p);
    add_to_vec(&shift, &q);
    return q;
}

RigidMotion RigidMotion::then(const RigidMotion& inner) const {
    RigidMotion out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.turn[i][j] =
                turn[i][0] * inner.turn[0][j] + turn[i][1] * inner.turn[1][j] + turn[i][2] * inner.turn[2][j];
    out.shift = apply(inner.shift);
    return out;
}

RigidMotion shiftBy(const Vector3& v) {
    RigidMotion m;
    m.shift = v;
    return m;
}

RigidMotion turnAbout(double degrees, const Vector3& axis) {
    RigidMotion m;
    Vector3 u = axis;
    double length = vec_length(&u);
    if (length < 1e-12) return m;
    scale_vec_in_place(1 / length, &u);
    double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a), k = 1 - c;
    double r[3][3] = {{c + u.x * u.x * k, u.x * u.y * k - u.z * s, u.x * u.z * k + u.y * s},
                      {u.y * u.x * k + u.z * s, c + u.y * u.y * k, u.y * u.z * k - u.x * s},
                      {u.z * u.x * k - u.y * s, u.z * u.y * k + u.x * s, c + u.z * u.z * k}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.turn[i][j] = r[i][j];
    return m;
}

RigidMotion turnAboutLine(double degrees, const Vector3& axis, const Vector3& point) {
    Vector3 back;
    scale_vec(-1, &point, &back);
    return shiftBy(point).then(turnAbout(degrees, axis)).then(shiftBy(back));
}
