#pragma once
// Texture coordinates of regular and star polygons in the unit square: entry [n][d] holds
// n points (u, v) for a convex polygon, 2n for a star (outer vertex, then the crossing after it).

struct PolyTexTable {
    int maxN = 0;
    double*** entries = nullptr;  // [n][d] -> 2 * points doubles, or nullptr
    int** pointCounts = nullptr;  // [n][d] -> number of points (0 where there is no entry)

    const double* points(int n, int d) const;
    int pointCount(int n, int d) const;
};

PolyTexTable* make_poly_tex_coords(int N);

// The 15 face shapes in shape-index order: {3} {4} {5} {5/2} {6} {7} {7/2} {7/3} {8} {8/3} {9}
// {9/2} {9/4} {10} {10/3}.
constexpr int SHAPE_COUNT = 15;
double** make_shape_tex_coords();
