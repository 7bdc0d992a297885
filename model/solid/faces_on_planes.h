#pragma once
// The faces set on their planes before they are cut. A face whose corners lie near one plane is
// taken to be that plane's, and faces whose planes agree within the tolerance to share one; each
// corner is then moved to the point that best meets the planes of all its faces. A few rounds of
// fitting the planes and moving the corners bring every corner onto the planes of its faces to
// the precision of the arithmetic, so that the edges two faces share lie on both their planes and
// the faces close up as the exact polyhedron nearest to the one given.
#include <vector>

#include "model/solid/solid_mesh.h"
#include "model/solid/tolerances.h"

// Corners nearer than the weld are one corner; a face is its plane's when its corners lie within
// `planar` of it.
std::vector<SolidFace> facesOnPlanes(const std::vector<SolidFace>& faces, const Tolerances& tolerances);
