#include "render/style_points.h"

#include <GL/gl.h>

void vertexScaled(double s, const Vector3& p) { glVertex3d(s * p.x, s * p.y, s * p.z); }

void translateScaled(double t, const Vector3& v) {
    glTranslatef(static_cast<float>(t * v.x), static_cast<float>(t * v.y), static_cast<float>(t * v.z));
}
