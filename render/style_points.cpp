#include "render/style_points.h"

#include <GL/gl.h>

void vertexScaled(double s, const Vector3& p) { glVertex3d(s * p.x, s * p.y, s * p.z); }

void multMotion(const RigidMotion& m) {
    const double columns[16] = {
        m.turn[0][0], m.turn[1][0], m.turn[2][0], 0, m.turn[0][1], m.turn[1][1], m.turn[2][1], 0,
        m.turn[0][2], m.turn[1][2], m.turn[2][2], 0, m.shift.x,    m.shift.y,    m.shift.z,    1};
    glMultMatrixd(columns);
}

namespace {

bool movesNothing(const RigidMotion& m) {
    const RigidMotion still;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (m.turn[i][j] != still.turn[i][j]) return false;
    return m.shift.x == 0 && m.shift.y == 0 && m.shift.z == 0;
}

}  // namespace

MovedDrawing::MovedDrawing(const RigidMotion& m) : moved(!movesNothing(m)) {
    if (!moved) return;
    glPushMatrix();
    multMotion(m);
}

MovedDrawing::~MovedDrawing() {
    if (moved) glPopMatrix();
}
