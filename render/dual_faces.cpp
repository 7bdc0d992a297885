#include "render/dual_faces.h"

#include <GL/gl.h>

#include "render/face_textures.h"
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"

namespace {

// What one dual face needs: its vertex i, corners, centre point, normal and orientation.
struct DualFace {
    int i;
    const int* corners;  // the faces round vertex i; each stands for one dual vertex
    int n;
    Vector3 centre;
    Vector3 normal;
    int sign;       // the normal's orientation: 1 outwards, -1 inwards
    int crossSign;  // the centre entry's id: for crossed quadrilaterals the crossing's sign
};

class DualFacePainter {
public:
    DualFacePainter(const PolyRenderable& r, double s, bool textured)
        : r(r), model(r.model), s(s), textured(textured) {}

    void draw(int i) {
        DualFace face = faceOf(i);
        glNormal3dv(&face.normal.x);
        ShiftedDrawing shifted(face.sign * s * r.explode, face.normal);
        if (model->dualKind == 2)
            crossed(face);
        else
            fan(face);
    }

private:
    DualFace faceOf(int i) const {
        DualFace face;
        face.i = i;
        face.corners = model->vertFacesList->getListItemsPtr(i);
        face.n = model->vertDegree;
        face.centre = pointAt(model->dfainCoordsList, i);
        face.normal = pointAt(model->dfaceNormsList, i);
        face.sign = model->dfaceNormsList->getList(i)->id;
        face.crossSign = model->dfainCoordsList->getList(i)->id;
        return face;
    }

    bool shaded() const { return r.modesD.shade != 0; }
    bool perCorner() const { return shaded() && r.modesD.faceMode2 == 0; }

    // Every dual face is the same polygon, so per-shape colouring takes the first shape colour.
    void centreColour(const DualFace& face) const {
        applyColourMode(r.modesD.faceMode, r.typeColour, r.faceColour, 0, face.i);
    }

    // The rim colour of per-face, black or white modes; per-shape rims are coloured per corner.
    void rimColour(const DualFace& face) const {
        if (shaded() && r.modesD.faceMode2 != 0)
            applyColourMode(r.modesD.faceMode2, r.typeColour2, r.faceColour2, 0, face.i);
    }

    // Corner c of the face: with per-corner colours, the second colour of the shape of the
    // polyhedron face it stands for.
    void corner(const DualFace& face, int c) const {
        int f = face.corners[c];
        if (perCorner()) materialColour(r.typeColour2[shapeOfFace(model, f)]);
        point(face, pointAt(model->dvertCoordsList, f));
    }

    void point(const DualFace& face, const Vector3& p) const {
        if (textured) projectTexCoord(face.normal, p);
        vertexScaled(s, p);
    }

    void fan(const DualFace& face) const {
        glBegin(GL_TRIANGLE_FAN);
        centreColour(face);
        point(face, face.centre);
        rimColour(face);
        for (int j = 0; j < face.n; ++j) corner(face, j);
        corner(face, 0);
        glEnd();
    }

    // Two triangles touching at the crossing point X, ordered by the crossing's sign.
    void crossed(const DualFace& face) const {
        static const int minusOrder[4] = {0, 1, 3, 2};  // (c0, c1, X) and (X, c3, c2)
        static const int plusOrder[4] = {3, 0, 2, 1};   // (c3, c0, X) and (X, c2, c1)
        const int* order = face.crossSign == -1 ? minusOrder : plusOrder;
        glBegin(GL_TRIANGLES);
        if (shaded())
            rimColour(face);
        else
            centreColour(face);
        corner(face, order[0]);
        corner(face, order[1]);
        centreColour(face);
        point(face, face.centre);
        point(face, face.centre);
        rimColour(face);
        corner(face, order[2]);
        corner(face, order[3]);
        glEnd();
    }

    const PolyRenderable& r;
    const UniformPoly* model;
    double s;
    bool textured;
};

}  // namespace

void drawDualFaces(const PolyRenderable& r, double s, bool textured) {
    if (textured) bindFaceTexture(r.model->polyNumber);
    DualFacePainter painter(r, s, textured);
    for (int i = 0; i < r.model->numVerts; ++i) painter.draw(i);
}
