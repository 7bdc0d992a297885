#include "render/ball_set.h"

#include "model/uniform_poly.h"
#include "render/materials.h"
#include "render/sticks.h"
#include "render/style_points.h"

BallSet modelVertexBalls(const UniformPoly* model) {
    return {model->vertCoordsList, nullptr, model->numVerts, vertexTint, {0, 0.75f, 1}};
}

void drawBallSet(const BallSet& set, int mode, double scale, double radius) {
    materialSpecular(0.1f);
    if (mode == 0) materialRGB(set.fixed[0], set.fixed[1], set.fixed[2]);
    materialForGreyMode(mode);
    for (int i = 0; i < set.count; ++i) {
        int slot = set.indices ? set.indices[i] : i;
        drawTintedBall(pointAt(set.points, slot), scale, radius, mode, set.tint);
    }
    materialSpecular(0.01f);
}
