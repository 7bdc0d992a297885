#pragma once

#include "tools/gen_catalogue/model_data.h"

// The centre of a face through the centre of the polyhedron is, as a reader computes it from
// the printed coordinates, rounding noise; a reader that calls a face clockwise when its normal
// is inward on all three axes could then call it so by chance. Each such face keeps its
// orientation but starts at its lowest vertex, or the next along its walk, for which that
// cannot happen: some axis has a centre component of exactly zero or one that agrees clearly
// with the normal.
void settleCentreFaceStarts(ModelData& model);

// Makes every vertex whose opposite point is also a vertex the exact negative of it (the later
// one takes the earlier one's coordinates, negated), so that a face through the centre sums to
// rounding noise only.
void pairAntipodes(ModelData& model);
