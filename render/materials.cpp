#include "render/materials.h"

#include <GL/gl.h>

void materialGrey(float g) { materialRGB(g, g, g); }

void materialRGB(float r, float g, float b) {
    const float colour[4] = {r, g, b, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, colour);
}

void materialColour(const float* rgba) { glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, rgba); }

void materialSpecular(float s) {
    const float specular[4] = {s, s, s, s};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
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
