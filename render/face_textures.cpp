#include "render/face_textures.h"

#include <GL/gl.h>

#include <cmath>

#include "model/shape_count.h"
#include "textures/texture_loader.h"

void bindFaceTexture(int k) {
    int shape = k % SHAPE_COUNT;
    if (shape < 0) shape += SHAPE_COUNT;
    bindPicture(shape + 1);
}

void projectTexCoord(const Vector3& d, const Vector3& v) { projectTexCoord(d, v.x, v.y, v.z); }

void projectTexCoord(const Vector3& d, double x, double y, double z) {
    double theta = std::atan2(d.y, d.x);
    double ct = std::cos(theta), st = std::sin(theta);
    double phi = std::atan2(d.z, d.x * ct + d.y * st);
    double s = y * ct - x * st;
    double t = z * std::cos(phi) - (x * ct + y * st) * std::sin(phi);
    glTexCoord2f(static_cast<float>(s), static_cast<float>(t));
}

void beginTexturedFaces() {
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
}

void endTexturedFaces() { glDisable(GL_TEXTURE_2D); }
