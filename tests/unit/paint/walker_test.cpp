// The wandering balls: their start, their legs along edges, and that they never turn straight
// back where they have another way on.
#include <gtest/gtest.h>

#include "base/helpers.h"
#include "model/uniform_poly.h"
#include "paint_test_support.h"
#include "scenes/paint/walk_choice.h"
#include "scenes/paint/walker.h"

TEST(Walker, StartsAtVertexZeroHeadingForVertexOneWithAFreshColourAndSpeed) {
    PaintModel cube;
    cube.load(paintCatalogue()->getPoly(cubeIndex));
    seedRandom(3);
    for (int run = 0; run < 50; ++run) {
        Walker w;
        w.start(cube);
        EXPECT_EQ(w.fromVertex, 0);
        EXPECT_EQ(w.prevVertex, 0);
        EXPECT_EQ(w.toVertex, 1);
        EXPECT_EQ(w.t, 0);
        EXPECT_EQ(w.radius, 0.03);
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(w.colour[c], 0.5f);
            EXPECT_LE(w.colour[c], 1.0f);
        }
        EXPECT_EQ(w.colour[3], 0.5f);
        EXPECT_GE(w.speed * cube.edgeLength, 0.001 - 1e-12);
        EXPECT_LE(w.speed * cube.edgeLength, 0.02 + 1e-12);
        Vector3 p0 = cube.point(0);
        EXPECT_EQ(vec_dist(&w.position, &p0), 0);
    }
}

TEST(Walker, FollowsEdgesAndNeverTurnsStraightBack) {
    const int models[] = {0, cubeIndex, 74};  // tetrahedron, cube, the model of degree 8
    seedRandom(11);
    for (int index : models) {
        PaintModel m;
        m.load(paintCatalogue()->getPoly(index));
        Walker w;
        w.start(m);
        w.speed = 0.37;
        int legs = 0;
        for (int pass = 0; pass < 3000; ++pass) {
            int from = w.fromVertex;
            w.step(m);
            if (w.fromVertex == from) continue;
            ++legs;
            EXPECT_NE(w.toVertex, w.prevVertex) << "model " << index;
            EXPECT_TRUE(inSlot(m.vertVertsList, w.fromVertex, m.vertDegree, w.toVertex)) << "model " << index;
            Vector3 expected = m.between(w.fromVertex, w.toVertex, w.t);
            EXPECT_LT(vec_dist(&w.position, &expected), 1e-12);
        }
        EXPECT_GT(legs, 1000) << "model " << index;
    }
}

TEST(Walker, TurnsBackOnlyWhereThatIsTheOnlyWayOn) {
    PaintModel path = pathModel();
    Walker w;
    w.start(path);
    w.fromVertex = 0;
    w.toVertex = 1;
    w.prevVertex = 0;
    w.speed = 0.5;
    int visits[3] = {0, 0, 0};
    for (int pass = 0; pass < 400; ++pass) {
        int from = w.fromVertex;
        w.step(path);
        if (w.fromVertex == from) continue;
        ++visits[w.fromVertex];
        if (w.fromVertex == 1)
            EXPECT_NE(w.toVertex, w.prevVertex);  // the middle has a way on
        else
            EXPECT_EQ(w.toVertex, 1);  // an end sends it back
    }
    EXPECT_GT(visits[0], 10);
    EXPECT_GT(visits[2], 10);
}

TEST(WalkChoice, DrawsEveryOtherEntryAndReturnsTheAvoidedOneOnlyWhenNothingElseIsThere) {
    seedRandom(5);
    const int slot[] = {4, 7, 9};
    int seen[10] = {};
    for (int i = 0; i < 600; ++i) ++seen[drawOther(slot, 3, 7)];
    EXPECT_EQ(seen[7], 0);
    EXPECT_GT(seen[4], 200);
    EXPECT_GT(seen[9], 200);

    const int deadEnd[] = {2, 2, 2, 2};
    EXPECT_EQ(drawOther(deadEnd, 4, 2), 2);
    const int single[] = {6};
    EXPECT_EQ(drawOther(single, 1, 6), 6);
    EXPECT_EQ(drawOther(single, 1, 3), 6);
}
