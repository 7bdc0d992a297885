#include "model/rational.h"

#include "base/fatal_error.h"

static int shapeIndexOf(int n, int d) {
    // Row n lists the index for d = 1 .. n - 1 (n/d and n/(n - d) share it); -1 marks no shape.
    static const int table[11][10] = {
        {},
        {},
        {},
        {0, 0},
        {1, -1, 1},
        {2, 3, 3, 2},
        {4, -1, -1, -1, 4},
        {5, 6, 7, 7, 6, 5},
        {8, -1, 9, -1, 9, -1, 8},
        {10, 11, -1, 12, 12, -1, 11, 10},
        {13, -1, 14, -1, -1, -1, 14, -1, 13},
    };
    if (n < 3 || n > 10 || d < 1 || d >= n) return -1;
    return table[n][d - 1];
}

Rational::Rational(int n_, int d_) {
    if (n_ < 0 || d_ > n_ || d_ < 0) fatalError("Rational construction error\n");
    n = n_;
    d = d_;
    isConvex = d == 1 || d == n - 1;
    isDegenerate = d == 0 || d == n || n == 2 * d;
    isRetro = n < 2 * d;
    shapeIndex = shapeIndexOf(n, d);
}
