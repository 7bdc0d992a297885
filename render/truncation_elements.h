#pragma once
// The vertices and edges of the truncated shape. Its vertices are the cut points, k per vertex
// of the polyhedron; its edges are of two kinds: what is left of each edge of the polyhedron,
// between the cut points on it, and the sides of each new face, round a cut-off vertex.
#include "render/ball_set.h"

class PolyRenderable;

// Every cut point, light blue in mode 0 like the uniform style's vertices.
BallSet truncationBalls(const UniformPoly* model);

// The sticks of both kinds at scale s in the truncation style's edge colour mode. What is left of an edge
// takes the colour the uniform style gives that edge; the sides of the new faces are orange in
// mode 0 and tinted from their ends in mode 1. A side of zero length (every new face's at
// amount 0, every remaining edge's at amount 1) has no direction and is left out.
void drawTruncationSticks(const PolyRenderable& r, double s);
