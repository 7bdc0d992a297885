#include <cmath>
#include <vector>

#include "model_test_support.h"

namespace {

UniformPoly* loadRenumbered(const std::string& fixture, int polyNumber) {
    std::string text = readWholeFile(fixturePath(fixture));
    text = std::to_string(polyNumber) + text.substr(text.find(' '));
    std::string path = fixture + "." + std::to_string(polyNumber) + ".txt";
    writeWholeFile(path, text);
    reportOpen((path + ".report.txt").c_str());
    return new UniformPoly(sharedStarOrders(), path.c_str());
}

double distToLine(const Vector3* p, const Vector3* a, const Vector3* b) {
    Vector3 ab, ap, c;
    sub_vec(b, a, &ab);
    sub_vec(p, a, &ap);
    cross_vec(&ab, &ap, &c);
    return vec_length(&c) / vec_length(&ab);
}

TEST(Dual, CubeValues) {
    UniformPoly* cube = loadFixture("cube.txt");
    EXPECT_EQ(cube->dualKind, 0);
    EXPECT_NEAR(cube->circumRadius, 1, 1e-12);
    EXPECT_NEAR(cube->midRadius2, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(cube->midRadius, std::sqrt(2.0 / 3.0), 1e-12);
    EXPECT_NEAR(cube->dualRadius, 2 * S3, 1e-12);
    EXPECT_VEC_NEAR(coordOf(cube->dvertCoordsList, 0), 0, 0, 2 * S3, 1e-12);  // face 0 is the top
    EXPECT_VEC_NEAR(coordOf(cube->dfaceCoordsList, 0), 2.0 / 3 * S3, 2.0 / 3 * S3, 2.0 / 3 * S3, 1e-12);
    // That point is the foot of the perpendicular onto the dual face through the three poles.
    const Vector3 foot = coordOf(cube->dfaceCoordsList, 0);
    EXPECT_NEAR(dot_vec(&foot, &foot), (2 * S3) * foot.x, 1e-12);
    int sign = cube->dfaceNormsList->lists[0]->id;
    for (int v = 0; v < cube->numVerts; ++v) {
        EXPECT_EQ(cube->dfainCoordsList->lists[v], cube->dfaceCoordsList->lists[v]);
        EXPECT_EQ(cube->dfainCoordsList->lists[v]->id, v);
        const Vector3& n = coordOf(cube->dfaceNormsList, v);
        Vector3 off;
        cross_vec(&n, &coordOf(cube->vertCoordsList, v), &off);
        EXPECT_NEAR(vec_length(&off), 0, 1e-12);  // the dual face is square to its vertex
        EXPECT_NEAR(vec_length(&n), 1, 1e-12);
        EXPECT_EQ(cube->dfaceNormsList->lists[v]->id, sign);  // all vertex cycles run one way
        EXPECT_EQ(std::abs(sign), 1);
    }
}

TEST(Dual, OrientationFlagFollowsEachVertexCycle) {
    UniformPoly* cube = loadFixture("cube.txt");
    UniformPoly* mixed = loadFixture("cube_mixed_cycles.txt");
    const bool flipped[8] = {false, true, true, false, true, false, false, true};
    for (int v = 0; v < 8; ++v) {
        int expected = cube->dfaceNormsList->lists[v]->id * (flipped[v] ? -1 : 1);
        EXPECT_EQ(mixed->dfaceNormsList->lists[v]->id, expected) << v;
    }
}

TEST(Dual, CentroidKindUsesThreeDualVertices) {
    UniformPoly* p = loadRenumbered("cube.txt", 20);
    EXPECT_EQ(p->dualKind, 1);
    for (int v = 0; v < p->numVerts; ++v) {
        EXPECT_NE(p->dfainCoordsList->lists[v], p->dfaceCoordsList->lists[v]);
        EXPECT_EQ(p->dfainCoordsList->lists[v]->id, v);
        const Vector3& foot = coordOf(p->dfaceCoordsList, v);
        EXPECT_VEC_NEAR(coordOf(p->dfainCoordsList, v), foot.x, foot.y, foot.z, 1e-12);
    }
}

TEST(Dual, CrossedQuadrilateralsAreCentredOnTheirCrossing) {
    UniformPoly* p = loadFixture("small_rhombihexahedron.txt");
    ASSERT_EQ(p->dualKind, 2);
    int plus = 0, minus = 0;
    for (int v = 0; v < p->numVerts; ++v) {
        const int* faces = p->vertFacesList->getListItemsPtr(v);
        const Vector3* D[4];
        for (int g = 0; g < 4; ++g) D[g] = &coordOf(p->dvertCoordsList, faces[g]);
        const Vector3* M = &coordOf(p->dfainCoordsList, v);
        int sign = p->dfainCoordsList->lists[v]->id;
        ASSERT_TRUE(sign == 1 || sign == -1);
        (sign == 1 ? plus : minus)++;
        // +1: sides D0D1 and D2D3 cross at M; -1: sides D1D2 and D3D0.
        const Vector3 *a = sign == 1 ? D[0] : D[1], *b = sign == 1 ? D[1] : D[2];
        const Vector3 *c = sign == 1 ? D[2] : D[3], *d = sign == 1 ? D[3] : D[0];
        EXPECT_NEAR(distToLine(M, a, b), 0, 1e-9);
        EXPECT_NEAR(distToLine(M, c, d), 0, 1e-9);
        EXPECT_LE(vec_dist2(a, M), vec_dist2(a, b) + 1e-12);
        EXPECT_LE(vec_dist2(b, M), vec_dist2(a, b) + 1e-12);
        EXPECT_NEAR(vec_length(&coordOf(p->dfaceNormsList, v)), 1, 1e-12);
    }
    EXPECT_EQ(plus + minus, 24);
}

TEST(Dual, FacesThroughTheCentreGetADualVertexAtTheCentre) {
    UniformPoly* p = loadFixture("tetrahemihexahedron.txt");
    for (int f = 0; f < p->numFaces; ++f) {
        const Vector3& dv = coordOf(p->dvertCoordsList, f);
        if (p->faceHemiFlags[f]) {
            EXPECT_VEC_NEAR(dv, 0, 0, 0, 1e-15);
        } else {
            EXPECT_NEAR(vec_length(&dv), p->dualRadius, 1e-12);  // the triangles' poles all lie furthest out
        }
    }
}

}  // namespace
