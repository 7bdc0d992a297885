// The net style: the polyhedron unfolding into a plane.
#include "render/poly_renderable.h"

void PolyRenderable::drawUN(double /*size*/) {}
