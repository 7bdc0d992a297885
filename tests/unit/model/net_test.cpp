#include <algorithm>
#include <cmath>
#include <functional>

#include "model_test_support.h"

namespace {

// Counts the nodes under root and checks every hinge against the model.
int checkSubtree(const UniformPoly* p, const NetNode* node) {
    int count = 1;
    const int* pv = p->faceVertsList->getListItemsPtr(node->face);
    const int n = p->faceVertsList->lists[node->face]->itemCount;
    for (int c = 0; c < node->numChildren; ++c) {
        const NetNode* child = node->children[c];
        const int* ef = p->edgeFacesList->getListItemsPtr(child->hingeEdge);
        EXPECT_TRUE(std::min(ef[0], ef[1]) == std::min(node->face, child->face) &&
                    std::max(ef[0], ef[1]) == std::max(node->face, child->face));
        EXPECT_LT(node->face, child->face);
        // hingeVert2 is the end met first in the parent's vertex list.
        int first = *std::find_if(pv, pv + n, [&](int v) { return v == child->hingeVert1 || v == child->hingeVert2; });
        EXPECT_EQ(first, child->hingeVert2);
        const int* ends = p->edgeVertsList->getListItemsPtr(child->hingeEdge);
        EXPECT_EQ(std::min(child->hingeVert1, child->hingeVert2), ends[0]);
        EXPECT_EQ(std::max(child->hingeVert1, child->hingeVert2), ends[1]);
        EXPECT_NEAR(vec_length(&child->hingeAxis), 1, 1e-12);
        count += checkSubtree(p, child);
    }
    return count;
}

TEST(Net, CubeLinksAndRightAngles) {
    UniformPoly* cube = loadFixture("cube.txt");
    const NetNode* root = cube->netRoot;
    ASSERT_EQ(root->face, 0);
    EXPECT_EQ(root->foldAngle, 0);
    ASSERT_EQ(root->numChildren, 4);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(root->children[c]->face, c + 1);
        EXPECT_NEAR(root->children[c]->foldAngle, 90, 1e-6);
    }
    ASSERT_EQ(root->children[0]->numChildren, 1);
    EXPECT_EQ(root->children[0]->children[0]->face, 5);
    EXPECT_NEAR(root->children[0]->children[0]->foldAngle, 90, 1e-6);
    for (int c = 1; c < 4; ++c) EXPECT_EQ(root->children[c]->numChildren, 0);
    // The hinge axis is the child's outward direction crossed with the parent's.
    const NetNode* side = root->children[0];
    Vector3 axis;
    cross_vec(&coordOf(cube->faceOutNormsList, side->face), &coordOf(cube->faceOutNormsList, 0), &axis);
    EXPECT_VEC_NEAR(side->hingeAxis, axis.x, axis.y, axis.z, 1e-12);
    EXPECT_EQ(checkSubtree(cube, root), 6);
}

TEST(Net, TetrahedronFoldsAtItsDihedralSupplement) {
    UniformPoly* tet = loadFixture("tetrahedron.txt");
    ASSERT_EQ(tet->netRoot->numChildren, 3);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(tet->netRoot->children[c]->foldAngle, 109.471221, 1e-6);
    EXPECT_EQ(checkSubtree(tet, tet->netRoot), 4);
}

TEST(Net, EveryFixtureUnfoldsIntoATreeOfAllItsFaces) {
    for (const char* name : {"cube_mixed_cycles.txt", "small_stellated_dodecahedron.txt", "tetrahemihexahedron.txt",
                             "small_rhombihexahedron.txt", "rhombicuboctahedron.txt"}) {
        UniformPoly* p = loadFixture(name);
        EXPECT_EQ(checkSubtree(p, p->netRoot), p->numFaces) << name;
    }
}

}  // namespace
