#include <algorithm>
#include <vector>

#include "model_test_support.h"

namespace {

TEST(Topology, TetrahedronEdgeNumbering) {
    UniformPoly* tet = loadFixture("tetrahedron.txt");
    const std::vector<std::vector<int>> edges = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (int e = 0; e < 6; ++e) {
        EXPECT_EQ(slotOf(tet->edgeVertsList, e), edges[e]) << e;
        EXPECT_EQ(tet->edgeVertsList->lists[e]->id, e);
    }
    EXPECT_EQ(slotOf(tet->vertEdgesList, 1), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(slotOf(tet->vertEdgesList, 3), (std::vector<int>{2, 4, 5}));
}

TEST(Topology, CubeSideFromSevenToThreeIsStoredLowFirst) {
    UniformPoly* cube = loadFixture("cube.txt");
    // Face 4 walks 3 2 6 7, so its side 3 runs from vertex 7 back to vertex 3.
    ASSERT_EQ(slotOf(cube->faceVertsList, 4), (std::vector<int>{3, 2, 6, 7}));
    EXPECT_EQ(slotOf(cube->edgeVertsList, cube->faceEdgesList->getListItemsPtr(4)[3]), (std::vector<int>{3, 7}));
}

class TopologyInvariants : public ::testing::TestWithParam<const char*> {};

TEST_P(TopologyInvariants, EdgesFacesAndNeighboursAgree) {
    UniformPoly* p = loadFixture(GetParam());
    for (int a = 0; a < p->numVerts; ++a) {
        for (int m = 0; m < p->vertDegree; ++m) {
            int b = p->vertVertsList->getListItemsPtr(a)[m];
            std::vector<int> ends = slotOf(p->edgeVertsList, p->vertEdgesList->getListItemsPtr(a)[m]);
            EXPECT_EQ(ends, (std::vector<int>{std::min(a, b), std::max(a, b)}));
        }
    }
    for (int e = 0; e < p->numEdges; ++e) {
        std::vector<int> ends = slotOf(p->edgeVertsList, e);
        std::vector<int> faces = slotOf(p->edgeFacesList, e);
        EXPECT_LT(ends[0], ends[1]);
        if (e > 0) {
            EXPECT_LE(p->edgeVertsList->getListItemsPtr(e - 1)[0], ends[0]);  // grouped by lower end
        }
        EXPECT_LT(faces[0], faces[1]);
        for (int f : faces) {
            std::vector<int> fv = slotOf(p->faceVertsList, f);
            EXPECT_TRUE(std::count(fv.begin(), fv.end(), ends[0]) && std::count(fv.begin(), fv.end(), ends[1]));
        }
    }
    for (int i = 0; i < p->numFaces; ++i) {
        std::vector<int> fv = slotOf(p->faceVertsList, i);
        const int n = static_cast<int>(fv.size());
        for (int j = 0; j < n; ++j) {
            int e = p->faceEdgesList->getListItemsPtr(i)[j];
            EXPECT_EQ(slotOf(p->edgeVertsList, e),
                      (std::vector<int>{std::min(fv[j], fv[(j + 1) % n]), std::max(fv[j], fv[(j + 1) % n])}));
            std::vector<int> faces = slotOf(p->edgeFacesList, e);
            int other = p->faceFacesList->getListItemsPtr(i)[j];
            EXPECT_NE(other, i);
            EXPECT_TRUE((faces[0] == i && faces[1] == other) || (faces[1] == i && faces[0] == other));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TopologyInvariants,
                         ::testing::Values("tetrahedron.txt", "cube.txt", "cube_mixed_cycles.txt",
                                           "small_stellated_dodecahedron.txt", "tetrahemihexahedron.txt",
                                           "small_rhombihexahedron.txt", "rhombicuboctahedron.txt"));

}  // namespace
