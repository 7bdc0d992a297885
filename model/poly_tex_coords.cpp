#include "model/poly_tex_coords.h"

#include <cmath>

// The program's own rounded constants.
static const double TWO_PI = 6.28318530718;
static const double PI = 3.141592654;

const double* PolyTexTable::points(int n, int d) const {
    if (n < 2 || n > maxN || d < 0 || d > n) return nullptr;
    return entries[n][d];
}

int PolyTexTable::pointCount(int n, int d) const {
    if (n < 2 || n > maxN || d < 0 || d > n) return 0;
    return pointCounts[n][d];
}

static double* convexPoints(int n) {
    double* p = new double[2 * n];
    for (int k = 0; k < n; ++k) {
        p[2 * k] = (std::cos(TWO_PI * k / n) + 1) * 0.5;
        p[2 * k + 1] = (std::sin(TWO_PI * k / n) + 1) * 0.5;
    }
    return p;
}

static double* starPoints(int n, int d) {
    double e = std::sin(PI * (0.5 - double(d) / n)) / std::sin(PI * (double(d - 1) / n + 0.5));
    double* p = new double[4 * n];
    for (int k = 0; k < n; ++k) {
        p[4 * k] = (std::cos(TWO_PI * k / n) + 1) * 0.5;
        p[4 * k + 1] = (std::sin(TWO_PI * k / n) + 1) * 0.5;
        p[4 * k + 2] = (e * std::cos(TWO_PI * (k + 0.5) / n) + 1) * 0.5;
        p[4 * k + 3] = (e * std::sin(TWO_PI * (k + 0.5) / n) + 1) * 0.5;
    }
    return p;
}

PolyTexTable* make_poly_tex_coords(int N) {
    PolyTexTable* table = new PolyTexTable;
    table->maxN = N;
    table->entries = new double**[N + 1]();
    table->pointCounts = new int*[N + 1]();
    for (int n = 2; n <= N; ++n) {
        table->entries[n] = new double*[n + 1]();
        table->pointCounts[n] = new int[n + 1]();
        double* convex = convexPoints(n);
        table->entries[n][1] = table->entries[n][n - 1] = convex;
        table->pointCounts[n][1] = table->pointCounts[n][n - 1] = n;
        for (int d = 2; d < (n + 1) / 2; ++d) {
            double* star = starPoints(n, d);
            table->entries[n][d] = table->entries[n][n - d] = star;
            table->pointCounts[n][d] = table->pointCounts[n][n - d] = 2 * n;
        }
    }
    return table;
}

double** make_shape_tex_coords() {
    static const int shapes[][2] = {{3, 1}, {4, 1}, {5, 1}, {5, 2}, {6, 1}, {7, 1},  {7, 2}, {7, 3},
                                    {8, 1}, {8, 3}, {9, 1}, {9, 2}, {9, 4}, {10, 1}, {10, 3}};
    static_assert(sizeof shapes / sizeof shapes[0] == SHAPE_COUNT, "one {n, d} per shape");
    PolyTexTable* table = make_poly_tex_coords(15);
    double** result = new double*[SHAPE_COUNT];
    for (int s = 0; s < SHAPE_COUNT; ++s) result[s] = table->entries[shapes[s][0]][shapes[s][1]];
    return result;
}
