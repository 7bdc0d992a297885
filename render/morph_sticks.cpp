// Sticks along the sides of the morph triangles. A face through the centre keeps its face point
// at the centre, where a stick has no radial plane: sticks ending there lie across the face's
// normal instead.
#include "model/uniform_poly.h"
#include "render/materials.h"
#include "render/morph_parts.h"
#include "render/poly_renderable.h"
#include "render/sticks.h"
#include "render/style_points.h"

namespace {

enum class StickColour { plain, coloured };

class MorphSticks {
public:
    MorphSticks(const MorphScene& m, StickColour colour) : m(m), model(m.r.model), colour(colour) {}

    // Vertex point to the midpoint of each edge at the vertex: the polyhedron's edges in halves.
    void vertexToEdges(double ratio) const {
        for (int v = 0; v < model->numVerts; ++v) {
            const int* edges = model->vertEdgesList->getListItemsPtr(v);
            for (int j = 0; j < model->vertDegree; ++j)
                radial(pointAt(model->morphVertCoordsList, v), pointAt(model->edgeCoordsList, edges[j]), ratio);
        }
    }

    void faceToCorner(int f, int j, double ratio) const {
        int v = model->faceVertsList->getListItemsPtr(f)[j];
        toFacePoint(f, pointAt(model->morphVertCoordsList, v), ratio);
    }

    // Face point to the midpoint of the face's edge j: the dual's edges in halves.
    void faceToEdge(int f, int j, double ratio) const {
        int e = model->faceEdgesList->getListItemsPtr(f)[j];
        toFacePoint(f, pointAt(model->edgeCoordsList, e), ratio);
    }

    int sides(int f) const { return model->faceTypesList->getListItemsPtr(f)[0].n; }

private:
    void radial(const Vector3& p0, const Vector3& p1, double ratio) const {
        if (colour == StickColour::coloured)
            drawStickRadialColoured(p0, p1, m.s, ratio);
        else
            drawStickRadial(p0, p1, m.s, ratio);
    }

    void toFacePoint(int f, const Vector3& p, double ratio) const {
        const Vector3& facePoint = pointAt(model->morphFaceCoordsList, f);
        if (model->faceHemiFlags[f] != 1) {
            radial(p, facePoint, ratio);
            return;
        }
        const Vector3& n = pointAt(model->faceNormsList, f);
        if (colour == StickColour::coloured)
            drawStickColoured(p, facePoint, n, m.s, ratio);
        else
            drawStick(p, facePoint, n, m.s, ratio);
    }

    const MorphScene& m;
    const UniformPoly* model;
    StickColour colour;
};

}  // namespace

// Three sets: vertex points to edge midpoints, face points to corners, face points to edge
// midpoints. Mode 0 gives each set its fixed colour; mode 1 colours every stick from its ends.
void drawMorphGradientSticks(const MorphScene& m) {
    const UniformPoly* model = m.r.model;
    int mode = m.r.style(Style::Morph).modes.edgeMode;
    double ratio = m.r.vertEdgeSize / 3;
    materialForGreyMode(mode);
    MorphSticks sticks(m, mode == 1 ? StickColour::coloured : StickColour::plain);
    if (mode == 0) materialRGB(1, 0.75f, 0);
    sticks.vertexToEdges(ratio);
    if (mode == 1) {
        for (int f = 0; f < model->numFaces; ++f)
            for (int j = 0; j < sticks.sides(f); ++j) {
                sticks.faceToCorner(f, j, ratio);
                sticks.faceToEdge(f, j, ratio);
            }
        return;
    }
    if (mode == 0) materialRGB(0, 1, 0.75f);
    for (int f = 0; f < model->numFaces; ++f)
        for (int j = 0; j < sticks.sides(f); ++j) sticks.faceToCorner(f, j, ratio);
    if (mode == 0) materialRGB(0, 0.75f, 1);
    for (int f = 0; f < model->numFaces; ++f)
        for (int j = 0; j < sticks.sides(f); ++j) sticks.faceToEdge(f, j, ratio);
}

// The polyhedron's edges thin away and the dual's thicken as t goes from 0 to 1.
void drawMorphBlendSticks(const MorphScene& m) {
    const UniformPoly* model = m.r.model;
    int mode = m.r.style(Style::Morph).modes.edgeMode;
    double ratio = m.r.vertEdgeSize / 3;
    materialForGreyMode(mode);
    MorphSticks sticks(m, mode == 1 ? StickColour::coloured : StickColour::plain);
    if (mode == 0) materialRGB(1, 0.75f, 0);
    sticks.vertexToEdges((1 - m.t) * ratio);
    if (mode == 0) materialRGB(0, 0.75f, 1);
    for (int f = 0; f < model->numFaces; ++f)
        for (int j = 0; j < sticks.sides(f); ++j) sticks.faceToEdge(f, j, m.t * ratio);
}
