#pragma once
// Thin triangles of a solid's surface made rounder by added points. Where a region's outline comes
// very near itself (a notch whose tip almost touches the opposite side, two corners a hair apart),
// no way of cutting the region from its own corners avoids slivers; points are added inside the
// regions and on their sides, and sides within one face's region are flipped to the rounder
// diagonal (triangle_refiner.h). The surface does not move: every added point lies on it.
//
// The work is bounded by the size of the mesh handed in: the mesh grows to at most
// `thinGrowth` times its triangles and `thinAllowance` more (a box a thousand times longer than
// wide is rounded whole), and the steps (triangles looked at, crossed on the way to a new point,
// tried for a flip) stop at `thinWorkPerTriangle` for each triangle that bound allows. A mesh
// that would need more keeps some thin triangles: it is the same surface, closed as before.
#include <cstddef>

#include "model/solid/solid_mesh.h"
#include "model/solid/triangle_refiner.h"

constexpr size_t thinGrowth = 5;
constexpr size_t thinAllowance = 2000;
constexpr size_t thinWorkPerTriangle = 50;

struct ThinWork {
    RefineWork steps;
    size_t looked = 0;     // thin triangles looked at, over all passes
    int passes = 0;        // passes over the thin triangles
    bool bounded = false;  // the bounds were reached before the refinement ended
};

// The smallest angle of the triangle's corners, in degrees.
double leastAngleDegrees(const SolidMesh& mesh, const SolidTriangle& t);

// Refines until no triangle has an angle under leastDegrees, but for angles that a region's
// outline itself makes at a corner, or until the added points would come closer together than
// `finest`, or the bounds above are reached.
ThinWork roundThinTriangles(SolidMesh* mesh, double leastDegrees, double finest);
