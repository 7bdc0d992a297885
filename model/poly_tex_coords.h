#pragma once
// Texture coordinates of regular and star polygons in the unit square: entry [n][d] holds
// n points (u, v) for a convex polygon, 2n for a star (outer vertex, then the crossing after it).
#include "model/shape_count.h"

struct PolyTexTable {
    int maxN = 0;
    double*** entries = nullptr;  // [n][d] -> 2 * points doubles, or nullptr
    int** pointCounts = nullptr;  // [n][d] -> number of points (0 where there is no entry)

    const double* points(int n, int d) const;
    int pointCount(int n, int d) const;
};

PolyTexTable* make_poly_tex_coords(int N);

// The face shapes' coordinates, by shape index (model/shape_count.h).
double** make_shape_tex_coords();
