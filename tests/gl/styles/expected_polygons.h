#pragma once
// How many polygons a renderable's drawing must emit when nothing is hidden and nothing lost:
// every fan triangle, stick side and ball facet. A polygon with a non-finite corner vanishes
// from the feedback buffer, so a shortfall is how such corners show.
#include "model/uniform_poly.h"
#include "render/poly_renderable.h"

// Polygons of one vertex ball, measured once.
int ballPolygons();

// The whole of render() for r, from its style and element flags, morph family and amounts;
// all shapes visible, explode and spin 0.
int expectedPolygons(const PolyRenderable& r);
