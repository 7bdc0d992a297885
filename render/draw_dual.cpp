// The dual style: one dual face per vertex, one dual vertex per face, one dual edge per edge.
// Where faces pass through the centre their dual vertices lie at infinity: the dual faces
// cannot be drawn, and the dual edges towards those vertices are drawn 10 units long.
#include <GL/gl.h>

#include "model/style_meshes.h"
#include "model/style_motions.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"
#include "render/dual_faces.h"
#include "render/face_textures.h"
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/shown_meshes.h"
#include "render/sticks.h"
#include "render/style_points.h"
#include "render/style_table.h"
#include "render/tints.h"

namespace {

constexpr double farEdgeLength = 10;

bool hemispherical(const UniformPoly* model, int f) { return model->faceHemiFlags[f] == 1; }

// One ball per dual vertex, skipping those at infinity.
void drawDualVerts(const PolyRenderable& r, double s) {
    const UniformPoly* model = r.model;
    int mode = r.style(Style::Dual).modes.vertMode;
    if (mode == 0) materialRGB(1, 0.75f, 0);
    materialForGreyMode(mode);
    for (int f = 0; f < model->numFaces; ++f) {
        if (hemispherical(model, f)) continue;
        drawTintedBall(pointAt(model->dvertCoordsList, f), s * (r.explode + 1), s * r.vertEdgeSize, mode, faceTint);
    }
}

// The ends of the dual edge across edge e: between the dual vertices of its two faces, or
// from the finite one 10 units towards and past the edge's midpoint when the other is at infinity.
void dualEdgeEnds(const UniformPoly* model, int e, Vector3* p0, Vector3* p1) {
    const int* faces = model->edgeFacesList->getListItemsPtr(e);
    const Vector3& mid = pointAt(model->edgeCoordsList, e);
    const Vector3& d0 = pointAt(model->dvertCoordsList, faces[0]);
    const Vector3& d1 = pointAt(model->dvertCoordsList, faces[1]);
    Vector3 towards;
    if (hemispherical(model, faces[0])) {
        unit_dir(&d1, &mid, &towards);
        scale_vec_in_place(farEdgeLength, &towards);
        add_vec(&d1, &towards, p0);
        *p1 = d1;
    } else if (hemispherical(model, faces[1])) {
        unit_dir(&d0, &mid, &towards);
        scale_vec_in_place(farEdgeLength, &towards);
        *p0 = d0;
        add_vec(&d0, &towards, p1);
    } else {
        *p0 = d0;
        *p1 = d1;
    }
}

// One stick per edge of the polyhedron, moved out along the edge normal by explode.
void drawDualEdges(const PolyRenderable& r, double s) {
    const UniformPoly* model = r.model;
    int mode = r.style(Style::Dual).modes.edgeMode;
    materialForGreyMode(mode);
    double ratio = r.vertEdgeSize / 3;
    MeshSettings settings;
    settings.scale = s;
    settings.explode = r.explode;
    for (int e = 0; e < model->numEdges; ++e) {
        const Vector3& n = pointAt(model->edgeNormsList, e);
        Vector3 p0, p1;
        dualEdgeEnds(model, e, &p0, &p1);
        MovedDrawing moved(dualEdgeMotion(*model, e, settings));
        r.drawEdgeStick(mode, e, p0, p1, n, s, ratio);
    }
}

void drawDualVertsLit(const PolyRenderable& r, double s) {
    materialSpecular(0.1f);
    drawDualVerts(r, s);
    materialSpecular(0.01f);
}

// With dual vertices at infinity a request for faces draws the edges instead, once.
void drawDual(PolyRenderable& r, double size) {
    const StyleSettings& d = r.style(Style::Dual);
    double s = r.unitSphere ? size / r.model->dualRadius : size;
    if (r.model->hasHemiFaces) {
        if (d.verts) drawDualVertsLit(r, s);
        if (d.edges || d.faces) drawDualEdges(r, s);
        return;
    }
    if (d.faces) {
        if (r.textured) beginTexturedFaces();
        drawDualFaces(r, s, r.textured);
        if (r.textured) endTexturedFaces();
    }
    if (d.verts) drawDualVertsLit(r, s);
    if (d.edges) drawDualEdges(r, s);
}

// Dual faces ignore the shape filter and spin; a dual with vertices at infinity has no faces.
void addDualMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes) {
    if (!dualAtInfinity(*r.model)) meshes.push_back(dualTriangles(*r.model, uniformMeshSettings(r)));
}

}  // namespace

extern const StyleDrawing dualDrawing = {drawDual, addDualMesh};
