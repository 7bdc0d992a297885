// Balls at the corners of the morph triangles: vertex points, face points and edge midpoints.
#include "model/uniform_poly.h"
#include "render/materials.h"
#include "render/morph_parts.h"
#include "render/poly_renderable.h"
#include "render/sticks.h"
#include "render/style_points.h"
#include "render/tints.h"

namespace {

// One kind of point: its list, its position tint and its fixed colour.
struct BallKind {
    const DoubleList* points;
    int count;
    Tint tint;
    float r, g, b;
};

void drawBalls(const MorphScene& m, const BallKind& kind, double radius) {
    int mode = m.r.style(Style::Morph).modes.vertMode;
    if (mode == 0) materialRGB(kind.r, kind.g, kind.b);
    materialForGreyMode(mode);
    for (int i = 0; i < kind.count; ++i) drawTintedBall(pointAt(kind.points, i), m.s, radius, mode, kind.tint);
}

BallKind vertexPoints(const UniformPoly* model) {
    return {model->morphVertCoordsList, model->numVerts, vertexTint, 0, 0.75f, 1};
}

BallKind facePoints(const UniformPoly* model) {
    return {model->morphFaceCoordsList, model->numFaces, faceTint, 1, 0.75f, 0};
}

BallKind edgeMidpoints(const UniformPoly* model) {
    return {model->edgeCoordsList, model->numEdges, edgeTint, 0, 1, 0.75f};
}

}  // namespace

void drawMorphGradientBalls(const MorphScene& m) {
    const UniformPoly* model = m.r.model;
    double radius = m.s * m.r.vertEdgeSize;
    drawBalls(m, vertexPoints(model), radius);
    drawBalls(m, facePoints(model), radius);
    drawBalls(m, edgeMidpoints(model), radius);
}

// The vertex balls shrink away and the face-point balls grow as t goes from 0 to 1.
void drawMorphBlendBalls(const MorphScene& m) {
    const UniformPoly* model = m.r.model;
    drawBalls(m, vertexPoints(model), m.s * (1 - m.t) * m.r.vertEdgeSize);
    drawBalls(m, facePoints(model), m.s * m.t * m.r.vertEdgeSize);
}
