#include "render/style_points.h"

#include <GL/gl.h>

void vertexScaled(double s, const Vector3& p) { glVertex3d(s * p.x, s * p.y, s * p.z); }

void translateScaled(double t, const Vector3& v) {
    glTranslatef(static_cast<float>(t * v.x), static_cast<float>(t * v.y), static_cast<float>(t * v.z));
}

ShiftedDrawing::ShiftedDrawing(double t, const Vector3& v) {
    const float x = static_cast<float>(t * v.x), y = static_cast<float>(t * v.y), z = static_cast<float>(t * v.z);
    moved = x != 0 || y != 0 || z != 0;
    if (!moved) return;
    glPushMatrix();
    glTranslatef(x, y, z);
}

ShiftedDrawing::~ShiftedDrawing() {
    if (moved) glPopMatrix();
}
