#include "render/flat_faces.h"

#include <GL/gl.h>

FlatFaces::FlatFaces(bool oneColourPerFace) : flat(oneColourPerFace) {
    if (flat) glShadeModel(GL_FLAT);
}

FlatFaces::~FlatFaces() {
    if (flat) glShadeModel(GL_SMOOTH);
}
