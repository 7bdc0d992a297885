// The uniform style: faces as star fans, vertices as balls, edges as sticks, each moved
// outwards by explode and each face and edge turned about its own axis by spin.
#include <GL/gl.h>

#include "model/uniform_poly.h"
#include "model/vector3.h"
#include "render/ball_set.h"
#include "render/face_textures.h"
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"

namespace {

void rotateAbout(double degrees, const Vector3& axis) {
    glRotatef(static_cast<float>(degrees), static_cast<float>(axis.x), static_cast<float>(axis.y),
              static_cast<float>(axis.z));
}

}  // namespace

void PolyRenderable::drawU(double size) {
    double s = unitSphere ? size / model->dualRadius : size;
    if (drawFacesU) {
        if (textured) beginTexturedFaces();
        drawUFaces(s);
        if (textured) endTexturedFaces();
    }
    if (drawVertsU) drawUVerts(s);
    if (drawEdgesU) drawUEdges(s);
}

// A face through the centre of the polyhedron is neither moved nor turned.
void PolyRenderable::drawUFaces(double s) {
    for (int i = 0; i < model->numFaces; ++i) {
        const Rational& type = model->faceTypesList->getListItemsPtr(i)[0];
        if (!typeVisible[type.shapeIndex]) continue;
        // Moved by nothing and turned by nothing the matrix would stay the same, and changing it
        // would only cut the faces into separate draws.
        bool moved = model->faceHemiFlags[i] != 1 && (explode != 0 || spin != 0);
        if (moved) {
            const Vector3& centre = pointAt(model->faceCoordsList, i);
            glPushMatrix();
            translateScaled(s * explode, centre);
            rotateAbout(spin * 360 / type.n, centre);
        }
        faceFan(i, s, modesU, textured);
        if (moved) glPopMatrix();
    }
}

void PolyRenderable::drawUVerts(double s) {
    drawBallSet(modelVertexBalls(model), modesU.vertMode, s * (explode + 1), s * vertEdgeSize);
}

// An edge has a two-fold symmetry, so spin 1 turns its stick by half a turn.
void PolyRenderable::drawUEdges(double s) {
    int mode = modesU.edgeMode;
    materialForGreyMode(mode);
    for (int e = 0; e < model->numEdges; ++e) {
        const Vector3& mid = pointAt(model->edgeCoordsList, e);
        glPushMatrix();
        translateScaled(s * explode, mid);
        rotateAbout(spin * 180, mid);
        drawModelEdge(mode, e, s);
        glPopMatrix();
    }
}
