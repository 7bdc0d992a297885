// The painting state: faces fill once all their edges are painted, and the tables fit models
// larger than their usual size.
#include <gtest/gtest.h>

#include "model/uniform_poly.h"
#include "paint_test_support.h"
#include "scenes/paint/paint_state.h"

TEST(PaintState, AFaceFillsOnceAllItsEdgesArePaintedAndOnlyOnce) {
    PaintModel cube;
    cube.load(paintCatalogue()->getPoly(cubeIndex));
    PaintState state;
    state.clear(cube.numEdges, cube.numFaces);
    const int* edges = cube.faceEdgesList->getListItemsPtr(2);
    ASSERT_EQ(cube.faceSides(2), 4);
    for (int j = 0; j < 3; ++j) state.edgeState[edges[j]] = edgePainted;
    state.edgeState[edges[3]] = edgeBeingPainted;
    EXPECT_EQ(state.fillFaces(cube), 0);
    EXPECT_EQ(state.faceState[2], faceOpen);

    state.edgeState[edges[3]] = edgePainted;
    EXPECT_EQ(state.fillFaces(cube), 1);
    EXPECT_EQ(state.faceState[2], faceFilled);
    EXPECT_EQ(state.facesFilled, 1);
    EXPECT_EQ(state.fillFaces(cube), 0);
    EXPECT_EQ(state.facesFilled, 1);

    for (int e = 0; e < cube.numEdges; ++e) state.edgeState[e] = edgePainted;
    EXPECT_EQ(state.fillFaces(cube), 5);
    EXPECT_EQ(state.facesFilled, 6);
}

// Over the whole catalogue, star faces included (a pentagram has five edges): every face stays
// open with one edge left and fills with the last one.
TEST(PaintState, EveryCatalogueFaceFillsExactlyWithItsLastEdge) {
    PolyCatalogue* cat = paintCatalogue();
    for (int index = 0; index < cat->modelCount; ++index) {
        PaintModel m;
        m.load(cat->getPoly(index));
        for (int f = 0; f < m.numFaces; ++f) {
            PaintState state;
            state.clear(m.numEdges, m.numFaces);
            const int* edges = m.faceEdgesList->getListItemsPtr(f);
            int sides = m.faceSides(f);
            for (int j = 0; j + 1 < sides; ++j) state.edgeState[edges[j]] = edgePainted;
            state.fillFaces(m);
            ASSERT_EQ(state.faceState[f], faceOpen) << "model " << index << " face " << f;
            state.edgeState[edges[sides - 1]] = edgePainted;
            state.fillFaces(m);
            ASSERT_EQ(state.faceState[f], faceFilled) << "model " << index << " face " << f;
        }
    }
}

TEST(PaintState, ClearingZeroesEverythingAndGrowsTheTablesForLargerModels) {
    PaintState state;
    EXPECT_EQ(state.tableSize, paintTableSize);
    state.edgeState[499] = edgePainted;
    state.faceState[499] = faceFilled;
    state.edgeFromStart[499] = 0.5;
    state.edgeFromEnd[3] = 0.25;
    state.edgesPainted = 4;
    state.facesFilled = 2;
    state.clear(240, 124);
    EXPECT_EQ(state.tableSize, paintTableSize);
    EXPECT_EQ(state.edgeState[499], 0);
    EXPECT_EQ(state.faceState[499], 0);
    EXPECT_EQ(state.edgeFromStart[499], 0);
    EXPECT_EQ(state.edgeFromEnd[3], 0);
    EXPECT_EQ(state.edgesPainted, 0);
    EXPECT_EQ(state.facesFilled, 0);

    state.clear(620, 510);
    ASSERT_EQ(state.tableSize, 620);
    state.edgeState[619] = edgePainted;
    state.faceState[619] = faceFilled;
    state.edgeFromEnd[619] = 1;
    state.clear(12, 6);
    EXPECT_EQ(state.tableSize, 620);
    EXPECT_EQ(state.edgeState[619], 0);
    EXPECT_EQ(state.faceState[619], 0);
    EXPECT_EQ(state.edgeFromEnd[619], 0);
}
