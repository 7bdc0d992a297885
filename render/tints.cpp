#include "render/tints.h"

static void setTint(double r, double g, double b, RGBA out) {
    out[0] = static_cast<float>(r * r);
    out[1] = static_cast<float>(g * g);
    out[2] = static_cast<float>(b * b);
    out[3] = 1;
}

void vertexTint(const Vector3& p, RGBA out) { setTint(p.x, p.y, p.z, out); }
void faceTint(const Vector3& p, RGBA out) { setTint(p.y, p.z, p.x, out); }
void edgeTint(const Vector3& p, RGBA out) { setTint(p.z, p.x, p.y, out); }
