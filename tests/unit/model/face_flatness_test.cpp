// Which outlines a data file's face may have: flat ones, stars among them, whatever their size;
// not one that encloses no area, nor one bent beyond the share of the model's size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/face_flatness.h"

namespace {

// The regular {n/d} outline of radius r about (0, 0, z), tilted about the x axis by tilt radians,
// corner k lifted by lift[k] along the plane's normal.
std::vector<Vector3> starOutline(int n, int d, double r, double tilt, std::vector<double> lift = {}) {
    const double pi = std::acos(-1.0);
    std::vector<Vector3> out;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * pi * d * k / n, h = k < static_cast<int>(lift.size()) ? lift[k] : 0;
        const double x = r * std::cos(a), y = r * std::sin(a);
        out.push_back({x, y * std::cos(tilt) - h * std::sin(tilt), y * std::sin(tilt) + h * std::cos(tilt)});
    }
    return out;
}

struct OutlineCase {
    const char* name;
    std::vector<Vector3> corners;
    double size;
    std::string fault;  // "" for a face that is read
};

}  // namespace

TEST(FaceFlatness, FlatOutlinesAreReadAndOthersNamed) {
    const std::vector<int> vertices = {10, 11, 12, 13, 14};
    const OutlineCase cases[] = {
        {"a tilted pentagon", starOutline(5, 1, 1, 0.3), 1, ""},
        {"a pentagram, winding twice", starOutline(5, 2, 1, 0.7), 1, ""},
        {"a pentagram a million times larger", starOutline(5, 2, 1e6, 0.7), 1e6, ""},
        {"a pentagon bent by 9e-6", starOutline(5, 1, 1, 0.3, {9e-6 / 0.4}), 1, ""},
        // A regular pentagon's corner lifted by h lies 2h / 5 off the plane of the five (which
        // tilts towards it), the others less.
        {"a pentagon bent by 1.2e-5", starOutline(5, 1, 1, 0.3, {3e-5}), 1,
         "is not flat: vertex 10 lies 1.2e-05 off its plane, beyond 1e-05 (1e-05 of the model's size)"},
        {"a pentagon a thousand times larger bent by 1.2e-2", starOutline(5, 1, 1e3, 0.3, {3e-2}), 1e3,
         "is not flat: vertex 10 lies 0.012 off its plane, beyond 0.01 (1e-05 of the model's size)"},
        // A triangle 1e-9 high over a side of 1: twice its area under the weld times the size.
        {"a triangle of next to no area",
         {{0, 0, 0}, {1, 0, 0}, {0.5, 1e-9, 0}},
         1,
         "has no plane: its outline encloses no area"},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(faceFlatnessFault(c.corners, vertices, c.size), c.fault);
    }
}

TEST(FaceFlatness, TheNewellPlaneOfAStarIsItsOwn) {
    const FacePlaneFit fit = fitFacePlane(starOutline(5, 2, 2, 0.5));
    EXPECT_NEAR(fit.normal.y, -std::sin(0.5), 1e-15);
    EXPECT_NEAR(fit.normal.z, std::cos(0.5), 1e-15);
    EXPECT_NEAR(fit.centroid.x, 0, 1e-15);
}
