// The painter: where it goes on at a vertex, which edges it counts, how far it has painted the
// edge it is on, and what it does where the only way on is back.
#include <gtest/gtest.h>

#include "base/helpers.h"
#include "model/uniform_poly.h"
#include "paint_test_support.h"
#include "scenes/paint/paint_state.h"
#include "scenes/paint/painter.h"

namespace {

struct CubeSetup {
    PaintModel cube;
    PaintState state;
    Painter painter;
    CubeSetup() {
        cube.load(paintCatalogue()->getPoly(cubeIndex));
        state.clear(cube.numEdges, cube.numFaces);
        painter.start(cube, state);
    }
    // Puts the painter just before the end of its edge.
    void nearEnd() {
        painter.t = 0.995;
        painter.speed = 0.01;
    }
};

}  // namespace

TEST(Painter, StartsOnEdgeOneWhichIsNowBeingPainted) {
    CubeSetup s;
    EXPECT_EQ(s.painter.edge, 1);
    EXPECT_EQ(s.painter.prevEdge, 0);
    EXPECT_FALSE(s.painter.reversed);
    EXPECT_EQ(s.painter.fromVertex, s.cube.edgeStart(1));
    EXPECT_EQ(s.painter.toVertex, s.cube.edgeEnd(1));
    EXPECT_DOUBLE_EQ(s.painter.speed, 0.0075 / s.cube.edgeLength);
    EXPECT_EQ(s.painter.radius, 0.05);
    EXPECT_EQ(s.painter.colour[0], 1.0f);
    EXPECT_EQ(s.painter.colour[1], 1.0f);
    EXPECT_EQ(s.painter.colour[2], 0.0f);
    for (int e = 0; e < s.cube.numEdges; ++e)
        EXPECT_EQ(s.state.edgeState[e], e == 1 ? edgeBeingPainted : edgeUnpainted);
}

// At a cube vertex with the edge it came by, one painted and one unpainted edge: eight draws
// look for the unpainted one, and only when all eight miss (chance (2/3)^8) does a fair draw
// between the other two follow, so the painted edge is taken about once in a hundred.
TEST(Painter, PrefersAnUnpaintedEdgeAndNeverTakesTheOneItCameBy) {
    CubeSetup s;
    const int* edges = s.cube.vertEdgesList->getListItemsPtr(0);
    int came = edges[0], painted = edges[1], open = edges[2];
    s.painter.prevEdge = came;
    s.state.edgeState[came] = edgePainted;
    s.state.edgeState[painted] = edgePainted;
    s.state.edgeState[open] = edgeUnpainted;
    seedRandom(17);
    int taken[3] = {0, 0, 0};
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        int e = s.painter.chooseEdge(s.cube, s.state, 0);
        taken[e == came ? 0 : e == painted ? 1 : 2] += 1;
    }
    EXPECT_EQ(taken[0], 0);
    EXPECT_GT(taken[1], 25);  // about 78 expected
    EXPECT_LT(taken[1], 180);
    EXPECT_EQ(taken[1] + taken[2], draws);

    // Everything painted: any edge but the one it came by, both about equally.
    s.state.edgeState[open] = edgePainted;
    int second = 0;
    for (int i = 0; i < draws; ++i) {
        int e = s.painter.chooseEdge(s.cube, s.state, 0);
        EXPECT_NE(e, came);
        second += e == open;
    }
    EXPECT_GT(second, draws / 2 - 300);
    EXPECT_LT(second, draws / 2 + 300);
}

TEST(Painter, CountsAnEdgeOnlyWhenItCompletesItWhileItIsBeingPainted) {
    struct Case {
        int stateBefore;
        bool counted;
    };
    for (Case c : {Case{edgeBeingPainted, true}, Case{edgePainted, false}}) {
        CubeSetup s;
        s.state.edgeState[1] = c.stateBefore;
        s.nearEnd();
        int arrival = s.painter.toVertex;
        EXPECT_EQ(s.painter.step(s.cube, s.state), c.counted);
        EXPECT_EQ(s.state.edgesPainted, c.counted ? 1 : 0);
        EXPECT_EQ(s.state.edgeState[1], edgePainted);
        EXPECT_EQ(s.painter.prevEdge, 1);
        EXPECT_NE(s.painter.edge, 1);
        EXPECT_TRUE(inSlot(s.cube.vertEdgesList, arrival, s.cube.vertDegree, s.painter.edge));
        EXPECT_EQ(s.painter.fromVertex, arrival);
        int start = s.cube.edgeStart(s.painter.edge), end = s.cube.edgeEnd(s.painter.edge);
        EXPECT_EQ(s.painter.reversed, start != arrival);
        EXPECT_EQ(s.painter.toVertex, s.painter.reversed ? start : end);
        EXPECT_NEAR(s.painter.t, 0.005, 1e-12);
        // The new edge was unpainted: it is being painted now, from the arrival end.
        EXPECT_EQ(s.state.edgeState[s.painter.edge], edgeBeingPainted);
        double* fromArrival = s.painter.reversed ? s.state.edgeFromEnd : s.state.edgeFromStart;
        double* fromOther = s.painter.reversed ? s.state.edgeFromStart : s.state.edgeFromEnd;
        EXPECT_NEAR(fromArrival[s.painter.edge], 0.005, 1e-12);
        EXPECT_EQ(fromOther[s.painter.edge], 0);
        Vector3 expected = s.cube.between(arrival, s.painter.toVertex, s.painter.t);
        EXPECT_LT(vec_dist(&s.painter.position, &expected), 1e-12);
    }
}

TEST(Painter, WalkingAPaintedEdgeLeavesItAsItIsAndCountsNothing) {
    CubeSetup s;
    for (int e = 0; e < s.cube.numEdges; ++e) s.state.edgeState[e] = edgePainted;
    s.state.edgeState[1] = edgeBeingPainted;
    s.nearEnd();
    EXPECT_TRUE(s.painter.step(s.cube, s.state));
    int next = s.painter.edge;
    EXPECT_EQ(s.state.edgeState[next], edgePainted);
    EXPECT_EQ(s.state.edgeFromStart[next], 0);
    EXPECT_EQ(s.state.edgeFromEnd[next], 0);
    int passes = 0;
    while (s.painter.edge == next && passes < 1000) {
        EXPECT_FALSE(s.painter.step(s.cube, s.state));
        ++passes;
    }
    EXPECT_EQ(s.state.edgesPainted, 1);
}

TEST(Painter, RecordsHowFarItHasPaintedFromTheEndItStartedAt) {
    for (bool reversed : {false, true}) {
        CubeSetup s;
        if (reversed) {
            s.painter.reversed = true;
            s.painter.fromVertex = s.cube.edgeEnd(1);
            s.painter.toVertex = s.cube.edgeStart(1);
        }
        for (int pass = 0; pass < 20; ++pass) s.painter.step(s.cube, s.state);
        double* painted = reversed ? s.state.edgeFromEnd : s.state.edgeFromStart;
        double* other = reversed ? s.state.edgeFromStart : s.state.edgeFromEnd;
        EXPECT_DOUBLE_EQ(painted[1], 20 * s.painter.speed);
        EXPECT_DOUBLE_EQ(s.painter.t, painted[1]);
        EXPECT_EQ(other[1], 0);
        Vector3 expected = s.cube.between(s.painter.fromVertex, s.painter.toVertex, s.painter.t);
        EXPECT_LT(vec_dist(&s.painter.position, &expected), 1e-12);
    }
}

// At the end of a path the painter turns back along the edge it came by, and goes on to paint
// the rest instead of stalling.
TEST(Painter, TurnsBackWhereTheOnlyWayOnIsBack) {
    PaintModel path = pathModel();
    PaintState state;
    state.clear(path.numEdges, path.numFaces);
    Painter painter;
    painter.start(path, state);  // edge 1, from vertex 1 towards the end vertex 2
    painter.t = 0.99;
    painter.speed = 0.02;
    EXPECT_TRUE(painter.step(path, state));
    EXPECT_EQ(painter.edge, 1);
    EXPECT_TRUE(painter.reversed);
    EXPECT_EQ(painter.fromVertex, 2);
    EXPECT_EQ(painter.toVertex, 1);
    int passes = 0;
    while (state.edgesPainted < 2 && passes < 1000) {
        painter.step(path, state);
        ++passes;
    }
    EXPECT_EQ(state.edgesPainted, 2);
    EXPECT_EQ(state.edgeState[0], edgePainted);
}
