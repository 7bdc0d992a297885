// The meshes written out for the net and for moved uniform faces: the net's swings compose the
// way the screen's matrix stack does, and explode and spin move the faces as drawn.
#include <algorithm>

#include "model/style_meshes.h"
#include "model_test_support.h"

namespace {

double distanceToPlane(const Vector3& p, const Vector3& normal, const Vector3& onPlane) {
    Vector3 d;
    sub_vec(&p, &onPlane, &d);
    return dot_vec(&d, &normal);
}

// At amount 0 the net is the closed solid; at 1 every face lies in face 0's plane, facing as it
// does, and no two faces of the net cover the same place.
TEST(StyleMeshes, NetIsTheSolidClosedAndFlatInFaceZerosPlaneOpen) {
    for (const char* name : {"cube.txt", "rhombicuboctahedron.txt"}) {
        SCOPED_TRACE(name);
        UniformPoly* poly = loadFixture(name);
        PolyMesh solid = uniformTriangles(*poly, MeshSettings());
        PolyMesh closed = netTriangles(*poly, 0, MeshSettings());
        EXPECT_EQ(closed.points.size(), solid.points.size());
        EXPECT_EQ(closed.faces.size(), solid.faces.size());

        PolyMesh flat = netTriangles(*poly, 1, MeshSettings());
        ASSERT_EQ(flat.faces.size(), solid.faces.size());
        const Vector3 rootNormal = flat.normals[0];
        const Vector3 rootPoint = flat.points[flat.faces[0][0]];
        for (size_t f = 0; f < flat.faces.size(); ++f) {
            EXPECT_GT(dot_vec(&flat.normals[f], &rootNormal), 1 - 1e-9) << "face " << f;
            for (int corner : flat.faces[f])
                EXPECT_NEAR(distanceToPlane(flat.points[corner], rootNormal, rootPoint), 0, 1e-9);
        }
        // Unfolded, the faces meet only along hinges: more points than the closed solid has.
        EXPECT_GT(flat.points.size(), solid.points.size());
    }
}

TEST(StyleMeshes, ExplodeMovesEachFaceOutAndSpinTurnsItBySymmetrySteps) {
    UniformPoly* cube = loadFixture("cube.txt");
    MeshSettings settings;
    settings.scale = 2;
    settings.explode = 1;
    PolyMesh moved = uniformTriangles(*cube, settings);
    // Face 0's fan starts at its centre: twice the scaled centre with explode 1.
    const Vector3 hub = moved.points[moved.faces[0][0]];
    Vector3 expected;
    scale_vec(4, asVector3(cube->faceCoordsList->getListItemsPtr(0)), &expected);
    EXPECT_NEAR(vec_dist2(&hub, &expected), 0, 1e-18);

    settings.explode = 0;
    auto sortedPoints = [](const PolyMesh& m) {
        std::vector<std::tuple<double, double, double>> out;
        for (const Vector3& p : m.points)
            out.emplace_back(std::round(p.x * 1e6), std::round(p.y * 1e6), std::round(p.z * 1e6));
        std::sort(out.begin(), out.end());
        return out;
    };
    PolyMesh still = uniformTriangles(*cube, settings);
    settings.spin = 1;  // one step of a square maps it onto itself
    EXPECT_EQ(sortedPoints(uniformTriangles(*cube, settings)), sortedPoints(still));
    settings.spin = 0.5;  // half a step: the squares turn by 45 degrees, their corners leave the cube's
    EXPECT_NE(sortedPoints(uniformTriangles(*cube, settings)), sortedPoints(still));
}

}  // namespace
