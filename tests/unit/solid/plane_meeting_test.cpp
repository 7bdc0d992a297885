// PlaneMeeting: the side of a fourth plane on which three planes meet, where doubles worked out
// the ordinary way get it wrong, and the same answer whichever order the three are asked in.
#include <gtest/gtest.h>

#include <string>

#include "model/solid/plane_meeting.h"

namespace {

// a x + b y + c z = d as a row.
PlaneRow planeRow(double a, double b, double c, double d) { return PlaneRow{a, b, c, -d}; }

// The side in the ordinary way: the meeting point of x = px, y = py, z = pz put into s.
int naiveSide(double px, double py, double pz, const PlaneRow& s) {
    double v = s[0] * px + s[1] * py + s[2] * pz + s[3];
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

struct SideCase {
    std::string name;
    PlaneRow p, q, r, s;
    int side;
};

}  // namespace

TEST(PlaneMeeting, SideOfAFourthPlaneIsExactAndAlikeInEveryOrder) {
    // x = 0.1, y = 0.2, z = 0.3 meet at (0.1, 0.2, 0.3) as doubles hold them; their sum, exact in
    // a long double, lies just past the sum doubles round it to.
    const double a = 0.1, b = 0.2, c = 0.3, rounded = a + b + c;
    const long double exact = static_cast<long double>(a) + b + c;
    ASSERT_NE(exact, static_cast<long double>(rounded));
    const int past = exact > rounded ? 1 : -1;
    const PlaneRow x = planeRow(1, 0, 0, a), y = planeRow(0, 1, 0, b), z = planeRow(0, 0, 1, c);
    ASSERT_EQ(naiveSide(a, b, c, planeRow(1, 1, 1, rounded)), 0) << "doubles see the point on the plane";
    // Two of them turned: x + y = 1 and x - y = 2^-70 meet at x = (1 + 2^-70) / 2, a hair past
    // x = 1/2, where doubles (1 + 2^-70 rounds to 1) put them.
    const PlaneRow sum = planeRow(1, 1, 0, 1), diff = planeRow(1, -1, 0, 0x1p-70);
    const SideCase cases[] = {
        {"a hair past the plane doubles see through it", x, y, z, planeRow(1, 1, 1, rounded), past},
        {"the plane's normal reversed", x, y, z, planeRow(-1, -1, -1, -rounded), -past},
        {"on it exactly", x, y, z, planeRow(2, 0, 0, 2 * a), 0},
        {"far above", x, y, z, planeRow(0, 0, 1, -5), 1},
        {"far below", x, y, z, planeRow(1, 0, 0, 7), -1},
        {"planes at an angle, a hair from the point", sum, diff, z, planeRow(1, 0, 0, 0.5), 1},
        {"the same from the other side", sum, diff, z, planeRow(-1, 0, 0, -0.5), -1},
    };
    for (const SideCase& k : cases) {
        SCOPED_TRACE(k.name);
        const PlaneRow orders[6][3] = {{k.p, k.q, k.r}, {k.q, k.r, k.p}, {k.r, k.p, k.q},
                                       {k.q, k.p, k.r}, {k.p, k.r, k.q}, {k.r, k.q, k.p}};
        for (const auto& o : orders) {
            PlaneMeeting meeting(o[0], o[1], o[2]);
            ASSERT_TRUE(meeting.meets());
            EXPECT_EQ(meeting.sideOf(k.s), k.side);
        }
    }
}

TEST(PlaneMeeting, SignsOfDeterminantsWhereTheTermsCancel) {
    // Rows whose 3 x 3 determinant is 2^-100 against terms of about 1: doubles lose it.
    const double tiny = 0x1p-100;
    const PlaneRow r0 = {1, 1, 0, 0}, r1 = {1, 1 + 0x1p-50, 0, 0}, r2 = {0, 0, 0x1p-50, 0};
    EXPECT_EQ(exactSign3(r0, r1, r2), 1);
    EXPECT_EQ(exactSign3(r1, r0, r2), -1);
    EXPECT_EQ(exactSign3(r0, r0, r2), 0);
    // The fourth row picks out the last column's cofactor, 2^-100 times its entry.
    const PlaneRow s = {0, 0, 0, tiny};
    EXPECT_EQ(exactSign4(r0, r1, r2, s), 1);
    EXPECT_EQ(exactSign4(r0, r1, r2, PlaneRow{0, 0, 0, -tiny}), -1);
    EXPECT_EQ(exactSign4(r0, r1, r2, r0), 0);
}

TEST(PlaneMeeting, PointIsTheSameWhicheverPlanesAsk) {
    // Well apart: the point as solved.
    const Vector3 p = PlaneMeeting(planeRow(1, 0, 0, 0.25), planeRow(0, 1, 0, -0.5), planeRow(1, 1, 1, 1)).point(1);
    EXPECT_DOUBLE_EQ(p.x, 0.25);
    EXPECT_DOUBLE_EQ(p.y, -0.5);
    EXPECT_DOUBLE_EQ(p.z, 1.25);
    // Three planes through almost one line (the z axis), their normals a millionth of a degree
    // apart: the point lies somewhere along it, and every order of asking places it alike.
    const PlaneRow a = planeRow(1, 0, 0, 0), b = planeRow(1, 1e-8, 0, 1e-9), c = planeRow(1, -1e-8, 1e-8, 2e-9);
    const Vector3 first = PlaneMeeting(a, b, c).point(1);
    for (const Vector3& q : {PlaneMeeting(b, c, a).point(1), PlaneMeeting(c, b, a).point(1)}) {
        EXPECT_EQ(q.x, first.x);
        EXPECT_EQ(q.y, first.y);
        EXPECT_EQ(q.z, first.z);
    }
    EXPECT_NEAR(first.x, 0, 1e-15);
    EXPECT_NEAR(first.y, 0.1, 1e-9);
    EXPECT_NEAR(first.z, 0.3, 1e-7);
}
