#include "render/truncation_elements.h"

#include <vector>

#include "model/uniform_poly.h"
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/sticks.h"
#include "render/style_points.h"

namespace {

bool zeroLength(const Vector3& p0, const Vector3& p1) {
    Vector3 d;
    sub_vec(&p1, &p0, &d);
    return vec_length2(&d) < 1e-24;
}

// Cut point i * k + j lies on the edge from vertex i to its j-th neighbour, the edge in slot j of
// vertex i's edge list; the edge's two cut points are met in point order.
void drawEdgeRemains(const PolyRenderable& r, double s, double ratio) {
    const UniformPoly* model = r.model;
    const int k = model->vertDegree;
    int mode = r.style(Style::Truncation).modes.edgeMode;
    // Kept from frame to frame, so that drawing takes memory only when a model has more edges.
    static std::vector<int> firstPoint;
    firstPoint.assign(static_cast<size_t>(model->numEdges), -1);
    for (int t = 0; t < model->numVerts * k; ++t) {
        int e = model->vertEdgesList->getListItemsPtr(t / k)[t % k];
        if (firstPoint[e] < 0) {
            firstPoint[e] = t;
            continue;
        }
        const Vector3& p0 = pointAt(model->truVCoordsList, firstPoint[e]);
        const Vector3& p1 = pointAt(model->truVCoordsList, t);
        if (zeroLength(p0, p1)) continue;
        r.drawEdgeStick(mode, e, p0, p1, pointAt(model->edgeNormsList, e), s, ratio);
    }
}

// Side j of vertex i's new face runs from cut point j to cut point j + 1, both on the face of the
// polyhedron between the two edges they cut (the last face listed for point j): that face's
// normal lies across the side.
void drawNewFaceSides(const PolyRenderable& r, double s, double ratio) {
    const UniformPoly* model = r.model;
    const int k = model->vertDegree;
    int mode = r.style(Style::Truncation).modes.edgeMode;
    if (mode == 0) materialRGB(1, 0.75f, 0);
    for (int i = 0; i < model->numVerts; ++i) {
        for (int j = 0; j < k; ++j) {
            int t0 = i * k + j, t1 = i * k + (j + 1) % k;
            const Vector3& p0 = pointAt(model->truVCoordsList, t0);
            const Vector3& p1 = pointAt(model->truVCoordsList, t1);
            if (zeroLength(p0, p1)) continue;
            int face = model->truVertFacesList->getListItemsPtr(t0)[2];
            const Vector3& n = pointAt(model->faceNormsList, face);
            if (mode == 1)
                drawStickColoured(p0, p1, n, s, ratio);
            else
                drawStick(p0, p1, n, s, ratio);
        }
    }
}

}  // namespace

BallSet truncationBalls(const UniformPoly* model) {
    return {model->truVCoordsList, nullptr, model->numVerts * model->vertDegree, vertexTint, {0, 0.75f, 1}};
}

void drawTruncationSticks(const PolyRenderable& r, double s) {
    materialForGreyMode(r.style(Style::Truncation).modes.edgeMode);
    double ratio = r.vertEdgeSize / 3;
    drawEdgeRemains(r, s, ratio);
    drawNewFaceSides(r, s, ratio);
}
