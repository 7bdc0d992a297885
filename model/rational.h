#pragma once
// A polygon type {n/d}: n vertices, each joined to the one d steps further round the circle.

struct Rational {
    int n = 0;
    int d = 0;
    bool isConvex = false;
    bool isRetro = false;
    bool isDegenerate = false;
    int shapeIndex = 0;  // 0..14 for the fifteen supported shapes, -1 for any other type

    Rational() = default;    // the zero type, as found in a fresh list
    Rational(int n, int d);  // ends the program unless 0 <= d <= n
};
