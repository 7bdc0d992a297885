// The dual style: one dual face per vertex, one dual vertex per face.
#include "render/poly_renderable.h"

void PolyRenderable::drawD(double /*size*/) {}
