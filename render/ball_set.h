#pragma once
// The vertex balls of the styles that draw a polyhedron's own vertices (uniform, truncation and
// net), in the style's vertex colour mode: 0 the set's fixed colour, 1 the set's tint of each
// point, 2 black, 3 white; other modes keep the current material.
#include "model/items.h"
#include "render/tints.h"

class UniformPoly;

struct BallSet {
    const DoubleList* points;
    const int* indices;  // the points drawn, by slot; null for slots 0 .. count - 1
    int count;
    Tint tint;
    float fixed[3];
};

// The uniform style's vertex balls: every vertex, light blue in mode 0.
BallSet modelVertexBalls(const UniformPoly* model);

// A ball of radius at scale × each point, with a specular highlight of 0.1 while they are drawn
// (0.01, that of the faces, afterwards).
void drawBallSet(const BallSet& set, int mode, double scale, double radius);
