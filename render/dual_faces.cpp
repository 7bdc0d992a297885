#include "render/dual_faces.h"

#include <GL/gl.h>

#include "model/fill_fans.h"
#include "model/style_motions.h"
#include "render/face_textures.h"
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"

namespace {

// What one dual face needs: its vertex i, corners, centre point and normal.
struct DualFace {
    int i;
    const int* corners;  // the faces round vertex i; each stands for one dual vertex
    int n;
    Vector3 centre;
    Vector3 normal;
};

class DualFacePainter {
public:
    DualFacePainter(const PolyRenderable& r, double s, bool textured) : r(r), model(r.model), s(s), textured(textured) {
        motionSettings.scale = s;
        motionSettings.explode = r.explode;
    }

    void draw(int i) {
        DualFace face = faceOf(i);
        glNormal3dv(&face.normal.x);
        MovedDrawing moved(dualFaceMotion(*model, i, motionSettings));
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
        return face;
    }

    bool shaded() const { return r.style(Style::Dual).modes.shade != 0; }
    bool perCorner() const { return shaded() && r.style(Style::Dual).modes.faceMode2 == 0; }

    // Every dual face is the same polygon, so per-shape colouring takes the first shape colour.
    void centreColour(const DualFace& face) const {
        applyColourMode(r.style(Style::Dual).modes.faceMode, r.typeColour, r.faceColour, 0, face.i);
    }

    // The rim colour of per-face, black or white modes; per-shape rims are coloured per corner.
    void rimColour(const DualFace& face) const {
        if (shaded() && r.style(Style::Dual).modes.faceMode2 != 0)
            applyColourMode(r.style(Style::Dual).modes.faceMode2, r.typeColour2, r.faceColour2, 0, face.i);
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
        const int* order = crossedDualCorners(*model, face.i);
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
    MeshSettings motionSettings;
};

}  // namespace

void drawDualFaces(const PolyRenderable& r, double s, bool textured) {
    if (textured) bindFaceTexture(r.model->polyNumber);
    DualFacePainter painter(r, s, textured);
    for (int i = 0; i < r.model->numVerts; ++i) painter.draw(i);
}
