// The truncation style: the polyhedron with its vertices cut off.
#include "render/poly_renderable.h"

void PolyRenderable::drawUT(double /*size*/) {}
