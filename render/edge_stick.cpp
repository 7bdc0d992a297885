// An edge's stick in the colour its edge colour mode gives it; the uniform and dual styles share it.
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/sticks.h"
#include "render/style_points.h"

void PolyRenderable::drawEdgeStick(int mode, int e, const Vector3& p0, const Vector3& p1, const Vector3& n,
                                   double s, double ratio) const {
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
