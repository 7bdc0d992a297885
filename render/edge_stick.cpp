// An edge's stick in the colour its edge colour mode gives it; the uniform, dual, truncation and
// net styles share it.
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/sticks.h"
#include "render/style_points.h"

void PolyRenderable::drawEdgeStick(int mode, int e, const Vector3& p0, const Vector3& p1, const Vector3& n, double s,
                                   double ratio) const {
    if (mode == 1) {
        drawStickColoured(p0, p1, n, s, ratio);
        return;
    }
    if (mode == 0) {
        const int* faces = model->edgeFacesList->getListItemsPtr(e);
        materialColour(pairColour[shapeOfFace(model, faces[0])][shapeOfFace(model, faces[1])]);
    }
    drawStick(p0, p1, n, s, ratio);
}

void PolyRenderable::drawModelEdge(int mode, int e, double s) const {
    const int* ends = model->edgeVertsList->getListItemsPtr(e);
    drawEdgeStick(mode, e, pointAt(model->vertCoordsList, ends[0]), pointAt(model->vertCoordsList, ends[1]),
                  pointAt(model->edgeNormsList, e), s, vertEdgeSize / 3);
}
