#include <cmath>
#include <vector>

#include "model_test_support.h"

namespace {

TEST(StarFans, PentagramOutlineAndCrossingRadius) {
    UniformPoly* p = loadFixture("small_stellated_dodecahedron.txt");
    ASSERT_EQ(p->numFaces, 12);
    ASSERT_EQ(p->sfanCoordsList->slotCount, p->numVerts + 12 * 5);
    int next = p->numVerts;
    for (int f = 0; f < p->numFaces; ++f) {
        std::vector<int> w = slotOf(p->faceVertsList, f);
        std::vector<int> outline = slotOf(p->sfanVertsList, f);
        // Walk w0 w1 w2 w3 w4 of {5/2} by angle: w0 w3 w1 w4 w2, crossings numbered on in between.
        EXPECT_EQ(outline,
                  (std::vector<int>{w[0], next, w[3], next + 1, w[1], next + 2, w[4], next + 3, w[2], next + 4}))
            << f;
        next += 5;
        const Vector3& c = coordOf(p->faceCoordsList, f);
        for (int a = 0; a < 5; ++a) {
            Vector3 outer, cross, after, halfway;
            sub_vec(&coordOf(p->sfanCoordsList, outline[2 * a]), &c, &outer);
            sub_vec(&coordOf(p->sfanCoordsList, outline[2 * a + 1]), &c, &cross);
            sub_vec(&coordOf(p->sfanCoordsList, outline[(2 * a + 2) % 10]), &c, &after);
            EXPECT_NEAR(vec_length(&cross) / vec_length(&outer), 0.381966, 1e-6);
            add_vec(&outer, &after, &halfway);
            Vector3 off;
            cross_vec(&halfway, &cross, &off);
            EXPECT_NEAR(vec_length(&off), 0, 1e-9);  // halfway in angle
            EXPECT_GT(dot_vec(&halfway, &cross), 0);
            EXPECT_EQ(p->sfanCoordsList->lists[outline[2 * a + 1]]->id, outline[2 * a + 1]);
        }
    }
    for (int v = 0; v < p->numVerts; ++v) EXPECT_EQ(p->sfanCoordsList->lists[v], p->vertCoordsList->lists[v]);
}

TEST(StarFans, ConvexFacesMakeNoCrossingsAndShareTheVertices) {
    UniformPoly* cube = loadFixture("cube.txt");
    EXPECT_EQ(cube->sfanCoordsList->slotCount, cube->numVerts);
    for (int v = 0; v < cube->numVerts; ++v) EXPECT_EQ(cube->sfanCoordsList->lists[v], cube->vertCoordsList->lists[v]);
    for (int f = 0; f < cube->numFaces; ++f) EXPECT_EQ(slotOf(cube->sfanVertsList, f), slotOf(cube->faceVertsList, f));
}

TEST(StarFans, RetrogradeTriangleIsListedBackwards) {
    std::istringstream in(readWholeFile(fixturePath("tetrahedron.txt")));
    std::string text, token;
    for (int i = 0; in >> token; ++i) text += (i == 49 ? std::string("2") : token) + " ";  // face 0 becomes 3/2
    writeWholeFile("retro.txt", text);
    reportOpen("retro.report.txt");
    UniformPoly p(sharedStarOrders(), "retro.txt");
    std::vector<int> w = slotOf(p.faceVertsList, 0);
    EXPECT_EQ(slotOf(p.sfanVertsList, 0), (std::vector<int>{w[0], w[2], w[1]}));
    EXPECT_EQ(p.sfanCoordsList->slotCount, 4);
}

}  // namespace
