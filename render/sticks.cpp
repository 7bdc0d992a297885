#include "render/sticks.h"

#include <GL/gl.h>

#include "render/ball_lists.h"
#include "render/materials.h"
#include "render/tints.h"

namespace {

struct StickFrame {
    Vector3 q0, q1;  // the scaled end points
    Vector3 a, b;    // half-width offsets along n and along e × n
};

StickFrame makeFrame(const Vector3& p0, const Vector3& p1, const Vector3& n, double size, double ratio, Vector3* m) {
    Vector3 e;
    unit_dir(&p0, &p1, &e);
    cross_vec(&e, &n, m);
    double w = size * ratio;
    StickFrame f;
    scale_vec(w, &n, &f.a);
    scale_vec(w, m, &f.b);
    scale_vec(size, &p0, &f.q0);
    scale_vec(size, &p1, &f.q1);
    return f;
}

// q + sa × a + sb × b
void corner(const StickFrame& f, const Vector3& q, int sa, int sb) {
    glVertex3d(q.x + sa * f.a.x + sb * f.b.x, q.y + sa * f.a.y + sb * f.b.y, q.z + sa * f.a.z + sb * f.b.z);
}

// The sixteen vertices of the four sides. With end colours, every vertex at the first end gets
// c0 and every vertex at the second end c1.
void emitStick(const Vector3& p0, const Vector3& p1, const Vector3& n, double size, double ratio, const float* c0,
               const float* c1) {
    Vector3 m;
    StickFrame f = makeFrame(p0, p1, n, size, ratio, &m);
    auto colour = [](const float* c) {
        if (c) materialColour(c);
    };
    glBegin(GL_QUADS);
    glNormal3dv(&n.x);
    colour(c0);
    corner(f, f.q0, 1, -1);
    corner(f, f.q0, 1, 1);
    colour(c1);
    corner(f, f.q1, 1, 1);
    corner(f, f.q1, 1, -1);
    corner(f, f.q1, -1, 1);
    corner(f, f.q1, -1, -1);
    colour(c0);
    corner(f, f.q0, -1, -1);
    corner(f, f.q0, -1, 1);
    glNormal3dv(&m.x);
    corner(f, f.q0, 1, -1);
    corner(f, f.q0, -1, -1);
    colour(c1);
    corner(f, f.q1, -1, -1);
    corner(f, f.q1, 1, -1);
    corner(f, f.q1, -1, 1);
    corner(f, f.q1, 1, 1);
    colour(c0);
    corner(f, f.q0, 1, 1);
    corner(f, f.q0, -1, 1);
    glEnd();
}

Vector3 radialNormal(const Vector3& p0, const Vector3& p1) {
    Vector3 n;
    cross_vec(&p0, &p1, &n);
    normalise_vec(&n);
    return n;
}

}  // namespace

void drawStick(const Vector3& p0, const Vector3& p1, const Vector3& n, double size, double ratio) {
    emitStick(p0, p1, n, size, ratio, nullptr, nullptr);
}

void drawStickColoured(const Vector3& p0, const Vector3& p1, const Vector3& n, double size, double ratio) {
    RGBA c0, c1;
    edgeTint(p0, c0);
    edgeTint(p1, c1);
    emitStick(p0, p1, n, size, ratio, c0, c1);
}

void drawStickRadial(const Vector3& p0, const Vector3& p1, double size, double ratio) {
    drawStick(p0, p1, radialNormal(p0, p1), size, ratio);
}

void drawStickRadialColoured(const Vector3& p0, const Vector3& p1, double size, double ratio) {
    drawStickColoured(p0, p1, radialNormal(p0, p1), size, ratio);
}

void drawBall(const Vector3& centre, double radius) {
    glPushMatrix();
    glTranslatef(static_cast<float>(centre.x), static_cast<float>(centre.y), static_cast<float>(centre.z));
    drawSphere(radius);
    glPopMatrix();
}

void drawTintedBall(const Vector3& p, double scale, double radius, int mode, Tint tint) {
    if (mode == 1) {
        RGBA colour;
        tint(p, colour);
        materialColour(colour);
    }
    Vector3 centre;
    scale_vec(scale, &p, &centre);
    drawBall(centre, radius);
}
