#include <cmath>

#include "model_test_support.h"

namespace {

TEST(Morph, ParameterIsClampedToZeroOne) {
    UniformPoly* cube = loadFixture("cube.txt");
    EXPECT_DOUBLE_EQ(cube->morphT, 0.5);       // as built
    EXPECT_EQ(cube->morphTypesList, nullptr);  // made when the morph is first set
    struct Case {
        double in, out;
    };
    const Case cases[] = {{-0.2, 0}, {1.7, 1}, {0.25, 0.25}, {NAN, 0}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        cube->setMorph(c.in);
        EXPECT_EQ(cube->morphT, c.out) << c.in;
    }
}

void expectEndpoints(UniformPoly* p) {
    p->setMorph(0);
    for (int v = 0; v < p->numVerts; ++v) {
        const Vector3& q = coordOf(p->vertCoordsList, v);
        EXPECT_VEC_NEAR(coordOf(p->morphVertCoordsList, v), q.x, q.y, q.z, 1e-12);
    }
    for (int f = 0; f < p->numFaces; ++f) {
        const Vector3& c = coordOf(p->faceCoordsList, f);
        EXPECT_VEC_NEAR(coordOf(p->morphFaceCoordsList, f), c.x, c.y, c.z, 1e-12);
    }
    p->setMorph(1);
    for (int v = 0; v < p->numVerts; ++v) {
        const Vector3& q = coordOf(p->dfaceCoordsList, v);
        EXPECT_VEC_NEAR(coordOf(p->morphVertCoordsList, v), q.x, q.y, q.z, 1e-12);
    }
    for (int f = 0; f < p->numFaces; ++f) {
        const Vector3& d = coordOf(p->dvertCoordsList, f);
        EXPECT_VEC_NEAR(coordOf(p->morphFaceCoordsList, f), d.x, d.y, d.z, 1e-12);
    }
    for (double t : {0.0, 0.3, 1.0}) {
        p->setMorph(t);
        for (int tri = 0; tri < p->numMorphTris; ++tri) {
            EXPECT_NEAR(vec_length(&coordOf(p->morphNormsList, tri)), 1, 1e-9) << tri;
        }
    }
}

TEST(Morph, EndpointsAreTheModelAndItsDual) {
    expectEndpoints(loadFixture("cube.txt"));
    expectEndpoints(loadFixture("small_stellated_dodecahedron.txt"));
    UniformPoly* hemi = loadFixture("tetrahemihexahedron.txt");
    expectEndpoints(hemi);
    for (double t : {0.0, 0.5, 1.0}) {
        hemi->setMorph(t);
        for (int f = 0; f < hemi->numFaces; ++f) {
            if (hemi->faceHemiFlags[f]) EXPECT_VEC_NEAR(coordOf(hemi->morphFaceCoordsList, f), 0, 0, 0, 0);
        }
    }
}

TEST(Morph, CubeTrianglesShareTheirPointsAndRadiusTracksTheShape) {
    UniformPoly* cube = loadFixture("cube.txt");
    cube->setMorph(0.5);
    ASSERT_EQ(cube->numMorphTris, 48);
    const int f00 = cube->vertFacesList->getListItemsPtr(0)[0];
    EXPECT_EQ(cube->morphTriFaces[0], f00);
    EXPECT_EQ(cube->morphTriFaces[1], f00);
    EXPECT_EQ(cube->morphTriFaceCoordsList->lists[1], cube->morphFaceCoordsList->lists[f00]);
    EXPECT_EQ(cube->morphTriVertCoordsList->lists[1], cube->morphVertCoordsList->lists[0]);
    EXPECT_EQ(cube->morphTriEdgeCoordsList->lists[0],
              cube->edgeCoordsList->lists[cube->vertEdgesList->getListItemsPtr(0)[0]]);
    EXPECT_EQ(cube->morphTriEdgeCoordsList->lists[1],
              cube->edgeCoordsList->lists[cube->vertEdgesList->getListItemsPtr(0)[1]]);
    EXPECT_EQ(cube->morphTypesList->lists[1], cube->faceTypesList->lists[f00]);
    // At both ends triangles 2k and 2k + 1 lie in one plane (a face of the model, then of the dual).
    for (double end : {0.0, 1.0}) {
        cube->setMorph(end);
        for (int t = 0; t < 48; t += 2) {
            EXPECT_NEAR(std::fabs(dot_vec(&coordOf(cube->morphNormsList, t), &coordOf(cube->morphNormsList, t + 1))), 1,
                        1e-9);
        }
    }
    cube->setMorph(0);
    EXPECT_NEAR(cube->morphRadius, 1, 1e-12);  // the vertices
    cube->setMorph(1);
    EXPECT_NEAR(cube->morphRadius, 2 / std::sqrt(3.0), 1e-12);  // the octahedron's vertices
}

}  // namespace
