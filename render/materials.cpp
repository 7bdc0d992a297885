#include "render/materials.h"

#include <GL/gl.h>

#include <cstring>

namespace {

// The material last given to OpenGL. Setting a material is not free in immediate mode: a
// driver may end the batch of vertices it is gathering, so a value already set is not set again.
struct KnownMaterial {
    float value[4];
    bool known = false;

    bool same(const float* rgba) const { return known && std::memcmp(value, rgba, sizeof value) == 0; }
    void keep(const float* rgba) {
        std::memcpy(value, rgba, sizeof value);
        known = true;
    }
};

KnownMaterial knownDiffuse, knownSpecular;

void setMaterial(GLenum which, KnownMaterial& known, const float* rgba) {
    if (known.same(rgba)) return;
    glMaterialfv(GL_FRONT_AND_BACK, which, rgba);
    known.keep(rgba);
}

}  // namespace

void forgetMaterials() {
    knownDiffuse.known = false;
    knownSpecular.known = false;
}

void materialGrey(float g) { materialRGB(g, g, g); }

void materialRGB(float r, float g, float b) {
    const float colour[4] = {r, g, b, 1};
    setMaterial(GL_DIFFUSE, knownDiffuse, colour);
}

void materialColour(const float* rgba) { setMaterial(GL_DIFFUSE, knownDiffuse, rgba); }

void materialSpecular(float s) {
    const float specular[4] = {s, s, s, s};
    setMaterial(GL_SPECULAR, knownSpecular, specular);
}

void materialForGreyMode(int mode) {
    if (mode == 2) materialGrey(0);
    if (mode == 3) materialGrey(1);
}

void applyColourMode(int mode, const RGBA* typeTable, const RGBA* faceTable, int shape, int face) {
    switch (mode) {
        case 0:
            materialColour(typeTable[shape]);
            break;
        case 1:
            materialColour(faceTable[face]);
            break;
        case 2:
            materialGrey(0);
            break;
        case 3:
            materialGrey(1);
            break;
        default:
            break;
    }
}
