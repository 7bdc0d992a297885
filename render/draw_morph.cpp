// The morph style: the polyhedron part way to its dual.
#include "render/poly_renderable.h"

void PolyRenderable::drawUD(double /*size*/) {}
