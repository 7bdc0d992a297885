#include <cmath>
#include <vector>

#include "model_test_support.h"

namespace {

// The truncation's lists are made when it is first asked for, as they would have been at load.
TEST(Truncation, CubeCounts) {
    UniformPoly* cube = loadFixture("cube.txt");
    EXPECT_EQ(cube->truFaceVertsList, nullptr);
    cube->truncate(0.5);
    const int V = 8, F = 6, k = 3;
    EXPECT_EQ(cube->truVCoordsList->slotCount, V * k);
    EXPECT_EQ(cube->truVertFacesList->slotCount, V * k);
    ASSERT_EQ(cube->truFaceVertsList->slotCount, F + V);
    for (int f = 0; f < F; ++f) EXPECT_EQ(cube->truFaceVertsList->lists[f]->itemCount, 8);
    for (int i = 0; i < V; ++i)
        EXPECT_EQ(slotOf(cube->truFaceVertsList, F + i), (std::vector<int>{3 * i, 3 * i + 1, 3 * i + 2}));
    EXPECT_EQ(slotOf(cube->truFaceVertsList, 6 + 2), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(cube->truFaceNormsList->slotCount, 72);
    for (int s = 0; s < 72; ++s) EXPECT_NEAR(vec_length(&coordOf(cube->truFaceNormsList, s)), 1, 1e-12) << s;
    for (int i = 0; i < V; ++i) {
        const int* vf = cube->vertFacesList->getListItemsPtr(i);
        for (int j = 0; j < k; ++j) {
            std::vector<int> faces = slotOf(cube->truVertFacesList, i * k + j);
            EXPECT_EQ(faces, (std::vector<int>{F + i, vf[(j + k - 1) % k], vf[j]})) << i << " " << j;
        }
    }
}

TEST(Truncation, AmountMovesThePointsAlongTheEdges) {
    UniformPoly* cube = loadFixture("cube.txt");
    const int k = 3;
    cube->truncate(1);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < k; ++j) {
            int b = cube->vertVertsList->getListItemsPtr(i)[j];
            int partner = 0;
            while (cube->vertVertsList->getListItemsPtr(b)[partner] != i) ++partner;
            const Vector3& q = coordOf(cube->truVCoordsList, b * k + partner);
            EXPECT_VEC_NEAR(coordOf(cube->truVCoordsList, i * k + j), q.x, q.y, q.z, 1e-15);
        }
    }
    cube->truncate(0);
    for (int t = 0; t < 24; ++t) {
        const Vector3& v = coordOf(cube->vertCoordsList, t / k);
        EXPECT_VEC_NEAR(coordOf(cube->truVCoordsList, t), v.x, v.y, v.z, 0);
    }
}

// Each cut face walks its rim: points 2p and 2p + 1 sit at the face's p-th vertex, and points
// 2p + 1 and 2p + 2 on its side from vertex p to vertex p + 1.
void expectRimWalk(UniformPoly* p) {
    const int k = p->vertDegree;
    for (int f = 0; f < p->numFaces; ++f) {
        std::vector<int> B = slotOf(p->faceVertsList, f);
        std::vector<int> rim = slotOf(p->truFaceVertsList, f);
        const int n = static_cast<int>(B.size());
        ASSERT_EQ(static_cast<int>(rim.size()), 2 * n);
        for (int q = 0; q < n; ++q) {
            EXPECT_EQ(rim[2 * q] / k, B[q]);
            EXPECT_EQ(rim[2 * q + 1] / k, B[q]);
            EXPECT_EQ(p->vertVertsList->getListItemsPtr(B[q])[rim[2 * q] % k], B[(q + n - 1) % n]);
            EXPECT_EQ(p->vertVertsList->getListItemsPtr(B[q])[rim[2 * q + 1] % k], B[(q + 1) % n]);
        }
    }
}

// Convex model faces become convex 2n-gons walked in order: seen round the face centre, the
// angle of the rim points steps one way only and turns once in all.
void expectConvexRims(UniformPoly* p) {
    p->truncate(0.5);
    for (int f = 0; f < p->numFaces; ++f) {
        if (!p->faceTypesList->getListItemsPtr(f)[0].isConvex) continue;
        std::vector<int> rim = slotOf(p->truFaceVertsList, f);
        const Vector3& c = coordOf(p->faceCoordsList, f);
        const Vector3& n = coordOf(p->faceNormsList, f);
        double turn = 0;
        int positive = 0;
        for (size_t s = 0; s < rim.size(); ++s) {
            Vector3 a, b, x;
            sub_vec(&coordOf(p->truVCoordsList, rim[s]), &c, &a);
            sub_vec(&coordOf(p->truVCoordsList, rim[(s + 1) % rim.size()]), &c, &b);
            cross_vec(&a, &b, &x);
            double step = std::atan2(dot_vec(&x, &n), dot_vec(&a, &b));
            positive += step > 0;
            turn += step;
        }
        EXPECT_TRUE(positive == 0 || positive == static_cast<int>(rim.size())) << p->name << " face " << f;
        EXPECT_NEAR(std::fabs(turn), 2 * M_PI, 1e-9) << p->name << " face " << f;
    }
}

TEST(Truncation, CutFacesFollowTheirRimWhicheverWayTheVertexCyclesRun) {
    for (const char* name :
         {"cube.txt", "cube_mixed_cycles.txt", "tetrahedron.txt", "tetrahemihexahedron.txt",
          "small_rhombihexahedron.txt", "small_stellated_dodecahedron.txt", "rhombicuboctahedron.txt"}) {
        UniformPoly* p = loadFixture(name);
        p->truncate(0.5);
        expectRimWalk(p);
        expectConvexRims(p);
    }
}

TEST(Truncation, CubeFanNormalsAreTheFaceNormalsEvenWithMixedCycles) {
    for (const char* name : {"cube.txt", "cube_mixed_cycles.txt"}) {
        UniformPoly* cube = loadFixture(name);
        cube->truncate(0.5);
        for (int f = 0; f < 6; ++f) {
            for (int s = 0; s < 8; ++s) {
                EXPECT_NEAR(dot_vec(&coordOf(cube->truFaceNormsList, 8 * f + s), &coordOf(cube->faceNormsList, f)), 1,
                            1e-12)
                    << name << " face " << f << " fan " << s;
            }
        }
    }
}

TEST(Truncation, FaceListedTooOftenIsReportedOnStandardOutput) {
    // Vertex 3 of the tetrahedron lists face 0 in place of face 1: face 0 gets four entries.
    std::istringstream in(readWholeFile(fixturePath("tetrahedron.txt")));
    std::string text, token;
    for (int i = 0; in >> token; ++i) text += (i == 78 ? std::string("0") : token) + " ";
    writeWholeFile("overlisted.txt", text);
    reportOpen("overlisted.report.txt");
    ::testing::internal::CaptureStdout();
    UniformPoly p(sharedStarOrders(), "overlisted.txt");
    p.truncate(0.5);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "error in truncation");
    EXPECT_EQ(p.truFaceNormsList->slotCount, 36);
}

}  // namespace
