#pragma once
// Where three planes meet and on which side of a fourth that point lies, decided exactly for the
// planes as their coefficients stand: the same answer whichever plane asks, so that the cuts of
// every face agree with one another however near the point comes to the fourth plane.
//
// A plane is a x + b y + c z = d, held as (a, b, c, -d). The cofactors of three such rows are the
// meeting point in homogeneous form (w x, w y, w z, w) with w the determinant of their normals;
// a fourth plane's row times them is the 4 x 4 determinant of the four, w times the fourth
// plane's distance to the point. Both are worked out in doubles with a bound on their error, and
// where the bound does not settle the sign, in exact rational arithmetic.
#include <array>

#include "model/vector3.h"

using PlaneRow = std::array<double, 4>;

class PlaneMeeting {
public:
    PlaneMeeting(const PlaneRow& p, const PlaneRow& q, const PlaneRow& r);
    // +1 on the side the plane's normal points to, -1 on the other, 0 on it. The three planes must
    // meet in one point (their normals independent).
    int sideOf(const PlaneRow& s) const;
    // Whether the three planes meet in one point: their normals are independent.
    bool meets() const { return sign != 0; }
    // The point where they meet, within 3e-13 of `size` (the size of what is being built): worked
    // out exactly where the planes meet at so shallow angles that doubles would place it farther
    // off, so that every plane that meets there places the point alike.
    Vector3 point(double size) const;

private:
    PlaneRow rows[3];
    std::array<double, 4> cofactors, errors;  // the cofactors and bounds on their error
    int sign;                                 // of w, exactly
};

// The sign of the 4 x 4 determinant of the rows, and of the 3 x 3 of the first three columns of
// three rows, exactly.
int exactSign4(const PlaneRow& a, const PlaneRow& b, const PlaneRow& c, const PlaneRow& d);
int exactSign3(const PlaneRow& a, const PlaneRow& b, const PlaneRow& c);
