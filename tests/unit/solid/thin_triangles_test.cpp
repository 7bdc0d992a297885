// roundThinTriangles: points added inside the regions and on their sides until no triangle is
// thinner than asked, but where the outline itself is that sharp or the points would crowd;
// the surface stays closed and in place.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "model/solid/thin_triangles.h"
#include "solid_fixtures.h"

namespace {

// The unit cube whose bottom (face 0) is a fan from a point near its corner (0, 0): the two
// triangles along the nearby sides are slivers.
SolidMesh cubeWithSliverFan(double offset) {
    SolidMesh mesh = boxMesh({0, 0, 0}, {1, 1, 1});
    mesh.triangles.erase(mesh.triangles.begin(), mesh.triangles.begin() + 2);
    int hub = static_cast<int>(mesh.points.size());
    mesh.points.push_back({offset, offset, 0});
    const int rim[4] = {0, 2, 3, 1};  // the bottom's corners, clockwise seen from above
    for (int k = 0; k < 4; ++k) mesh.triangles.push_back(SolidTriangle{{hub, rim[k], rim[(k + 1) % 4]}, 0});
    return mesh;
}

// A prism over a triangle with a two-degree corner: its ends are that sharp by their outline.
SolidMesh sharpWedge() {
    const double half = std::tan(3.14159265358979323846 / 180);
    SolidMesh mesh;
    mesh.points = {{0, 0, 0}, {1, -half, 0}, {1, half, 0}, {0, 0, 1}, {1, -half, 1}, {1, half, 1}};
    const int triangles[8][3] = {{0, 2, 1}, {3, 4, 5}, {0, 1, 4}, {0, 4, 3},
                                 {1, 2, 5}, {1, 5, 4}, {2, 0, 3}, {2, 3, 5}};
    const int faces[8] = {0, 1, 2, 2, 3, 3, 4, 4};
    for (int t = 0; t < 8; ++t)
        mesh.triangles.push_back(SolidTriangle{{triangles[t][0], triangles[t][1], triangles[t][2]}, faces[t]});
    return mesh;
}

struct ThinCase {
    std::string name;
    SolidMesh mesh;
    bool round;  // no triangle left under 3 degrees, but the two-degree ones of faces sharp by outline
    std::set<int> sharpFaces;
};

}  // namespace

TEST(RoundThinTriangles, RoundsSliversAndKeepsTheSurface) {
    const ThinCase cases[] = {
        {"slivers by a corner", cubeWithSliverFan(0.01), true, {}},
        // rounding them would crowd points closer than the finest spacing: some are left
        {"slivers thinner than the finest spacing", cubeWithSliverFan(1e-7), false, {}},
        {"an outline two degrees sharp", sharpWedge(), true, {0, 1}},
    };
    for (const ThinCase& c : cases) {
        SCOPED_TRACE(c.name);
        SolidMesh mesh = c.mesh;
        std::map<int, double> before = faceAreas(mesh);
        double volume = meshVolume(mesh);
        roundThinTriangles(&mesh, 3, 1e-5);
        expectClosed(mesh);
        EXPECT_NEAR(meshVolume(mesh), volume, 1e-12);
        std::map<int, double> after = faceAreas(mesh);
        for (const auto& face : before) EXPECT_NEAR(after[face.first], face.second, 1e-12) << "face " << face.first;
        int thin = 0;
        for (const SolidTriangle& t : mesh.triangles) {
            if (leastAngleDegrees(mesh, t) >= 3) continue;
            ++thin;
            if (!c.round) continue;
            EXPECT_EQ(c.sharpFaces.count(t.face), 1u) << "a thin triangle on face " << t.face;
            EXPECT_NEAR(leastAngleDegrees(mesh, t), 2, 1e-9);
        }
        EXPECT_EQ(thin > 0, !c.round || !c.sharpFaces.empty());
    }
}

namespace {

// A prism over a regular n-gon of radius 1 from z = 0 to 1, its ends fans from corner 0 (their
// triangles n times thinner as n grows) and its sides two triangles each.
SolidMesh fannedPrism(int n) {
    SolidMesh mesh;
    for (double z : {0.0, 1.0})
        for (int k = 0; k < n; ++k) {
            const double a = 2 * 3.14159265358979323846 * k / n;
            mesh.points.push_back({std::cos(a), std::sin(a), z});
        }
    for (int k = 1; k + 1 < n; ++k) {
        mesh.triangles.push_back(SolidTriangle{{n, n + k, n + k + 1}, 0});
        mesh.triangles.push_back(SolidTriangle{{0, k + 1, k}, 1});
    }
    for (int k = 0; k < n; ++k) {
        const int a = k, b = (k + 1) % n;
        mesh.triangles.push_back(SolidTriangle{{a, b, n + b}, 2 + k});
        mesh.triangles.push_back(SolidTriangle{{a, n + b, n + a}, 2 + k});
    }
    return mesh;
}

}  // namespace

// The steps (thin triangles looked at, triangles crossed on the way to a new point, flips
// tried) stay a few per triangle of the outcome whatever the mesh's size. The 960-gon's sides
// and the box 100000 times longer than wide would take more points than the refinement may add
// (it took 35 s and 50866 triangles on the box before it was bounded); it stops there, closed.
TEST(RoundThinTriangles, WorkGrowsWithTheMeshNotItsSquare) {
    const struct {
        std::string name;
        SolidMesh mesh;
        bool bounded;
    } cases[] = {
        {"60-gon prism", fannedPrism(60), false},
        {"240-gon prism", fannedPrism(240), false},
        {"960-gon prism", fannedPrism(960), true},
        {"box 1000 long", boxMesh({0, 0, 0}, {1000, 1, 1}), false},
        {"box 100000 long", boxMesh({0, 0, 0}, {100000, 1, 1}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolidMesh mesh = c.mesh;
        const size_t given = mesh.triangles.size();
        const double volume = meshVolume(mesh);
        ThinWork work = roundThinTriangles(&mesh, 3, 1e-5);
        expectClosed(mesh);
        EXPECT_NEAR(meshVolume(mesh), volume, 1e-9 * volume);
        EXPECT_EQ(work.bounded, c.bounded);
        EXPECT_LE(mesh.triangles.size(), thinGrowth * given + thinAllowance);
        const size_t steps = work.looked + work.steps.walkSteps + work.steps.flipTries;
        EXPECT_LE(steps, 10 * mesh.triangles.size());
        if (c.bounded) continue;
        for (const SolidTriangle& t : mesh.triangles) EXPECT_GE(leastAngleDegrees(mesh, t), 3);
    }
}
