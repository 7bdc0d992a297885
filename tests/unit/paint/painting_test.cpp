// The painting as the idle passes run it: starting a painting, the touch test, the keys, a
// whole painting to its end, and every catalogue model painted to completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/helpers.h"
#include "model/uniform_poly.h"
#include "paint_test_support.h"
#include "render/poly_renderable.h"
#include "scenes/paint/painting.h"

namespace {

std::string counts(const char* label, int done, int total) {
    char text[64];
    std::snprintf(text, sizeof text, "%s: %i/%i", label, done, total);
    return text;
}

// Everything a fresh painting of the current model looks like.
void expectFreshPainting(const Painting& p) {
    const PaintModel& m = p.model;
    const UniformPoly* poly = p.renderable()->model;
    EXPECT_EQ(m.numFaces, poly->numFaces);
    EXPECT_EQ(m.numEdges, poly->numEdges);
    EXPECT_EQ(p.state.edgesPainted, 0);
    EXPECT_EQ(p.state.facesFilled, 0);
    EXPECT_EQ(std::string(p.faceText.text), counts("FACE", 0, m.numFaces));
    EXPECT_EQ(std::string(p.edgeText.text), counts("EDGE", 0, m.numEdges));
    for (int i = 0; i < p.state.tableSize; ++i) {
        ASSERT_EQ(p.state.edgeState[i], i == 1 ? edgeBeingPainted : edgeUnpainted) << i;
        ASSERT_EQ(p.state.faceState[i], faceOpen) << i;
        ASSERT_EQ(p.state.edgeFromStart[i], 0) << i;
        ASSERT_EQ(p.state.edgeFromEnd[i], 0) << i;
    }
    EXPECT_EQ(p.painter.edge, 1);
    EXPECT_EQ(p.painter.t, 0);
    for (const Walker& w : p.walkers) {
        ASSERT_EQ(w.fromVertex, 0);
        ASSERT_EQ(w.toVertex, 1);
        ASSERT_EQ(w.t, 0);
    }
}

}  // namespace

TEST(Painting, StartsWithTheCubeNoWalkersShownAndTheTextsBelowTheTopEdge) {
    Painting p(paintCatalogue());
    EXPECT_EQ(p.renderable()->modelIndex, cubeIndex);
    EXPECT_EQ(p.walkerCount, 0);
    expectFreshPainting(p);
    EXPECT_EQ(std::string(p.faceText.text), "FACE: 0/6");
    EXPECT_EQ(std::string(p.edgeText.text), "EDGE: 0/12");
    EXPECT_EQ(p.menu.count, 2);
    // 800 x 600 window: 5 and 25 pixels below the top edge, 5 from the left.
    EXPECT_EQ(p.faceText.x, 5);
    EXPECT_EQ(p.faceText.y, 600 - 16 - 5);
    EXPECT_EQ(p.edgeText.y, 600 - 16 - 25);
}

TEST(Painting, ANewPaintingStartsAfreshWithNewColoursAndAnUpwardView) {
    Painting p(paintCatalogue());
    for (int pass = 0; pass < 3000; ++pass) p.idleStep();
    float before = p.renderable()->typeColour[0][0];
    p.newPainting(74);
    EXPECT_EQ(p.renderable()->modelIndex, 74);
    expectFreshPainting(p);
    EXPECT_NE(p.renderable()->typeColour[0][0], before);
    EXPECT_NEAR(vec_length(&p.upVector), 1, 1e-12);
    // Towards vertex 0 and its first two neighbours.
    const int* next = p.model.vertVertsList->getListItemsPtr(0);
    Vector3 p0 = p.model.point(0), a = p.model.point(next[0]), b = p.model.point(next[1]);
    Vector3 sum{p0.x + a.x + b.x, p0.y + a.y + b.y, p0.z + a.z + b.z};
    EXPECT_NEAR(dot_vec(&sum, &p.upVector), vec_length(&sum), 1e-12);

    seedRandom(2);
    bool seen[109] = {};
    for (int i = 0; i < 2000; ++i) {
        p.newPainting(-1);
        int index = p.renderable()->modelIndex;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 109);
        seen[index] = true;
    }
    int distinct = 0;
    for (bool s : seen) distinct += s;
    EXPECT_GT(distinct, 100);
}

TEST(Painting, ThePainterTurnsRedOnlyWhileAShownWalkerTouchesIt) {
    Painting p(paintCatalogue());
    // A painting starts with every walker and the painter at vertex 0: move the walkers away.
    for (Walker& w : p.walkers) scale_vec(-1, &p.painter.position, &w.position);
    Vector3 near = p.painter.position;
    near.x += 0.079;  // less than 0.03 + 0.05 away
    p.walkers[3].position = near;
    p.touchPainter();
    EXPECT_EQ(p.painter.colour[1], 1.0f);  // walker 3 is not shown
    p.walkerCount = 4;
    p.touchPainter();
    EXPECT_EQ(p.painter.colour[1], 0.0f);
    EXPECT_EQ(p.painter.colour[0], 1.0f);
    p.walkers[3].position.x += 0.002;  // now 0.081 away
    p.touchPainter();
    EXPECT_EQ(p.painter.colour[1], 1.0f);
}

TEST(Painting, KeysSetTheWalkerCountWithinItsRangeAndActOnTheRenderable) {
    Painting p(paintCatalogue());
    for (int i = 0; i < 5; ++i) p.pressKey('k');
    EXPECT_EQ(p.walkerCount, 5);
    for (int i = 0; i < 7; ++i) p.pressKey('j');
    EXPECT_EQ(p.walkerCount, 0);
    for (int i = 0; i < 103; ++i) p.pressKey('k');
    EXPECT_EQ(p.walkerCount, 100);
    p.pressKey('j');
    EXPECT_EQ(p.walkerCount, 99);
    p.pressKey(paintKeyF8);
    EXPECT_EQ(p.walkerCount, 0);
    p.pressKey(8);  // backspace is not F8
    p.pressKey('K');
    p.pressKey('J');
    EXPECT_EQ(p.walkerCount, 0);

    PolyRenderable* r = p.renderable();
    bool cull = r->cullBack;
    p.pressKey('c');
    EXPECT_NE(r->cullBack, cull);
    p.pressKey('Z');  // the fixed shape colours: {3} red with a cyan complement
    EXPECT_EQ(r->typeColour[0][0], 1.0f);
    EXPECT_EQ(r->typeColour[0][1], 0.0f);
    EXPECT_EQ(r->typeColour2[0][1], 1.0f);
    EXPECT_EQ(r->typeColour2[0][2], 1.0f);
    EXPECT_EQ(r->modelIndex, cubeIndex);

    for (int pass = 0; pass < 500; ++pass) p.idleStep();
    p.pressKey('r');
    expectFreshPainting(p);
}

// The cube paints all twelve edges, each counted once, and the pass that fills the sixth face
// starts the next painting with both counters at 0.
TEST(Painting, ACubePaintedToTheEndStartsANewPaintingWithTheCountersAtZero) {
    Painting p(paintCatalogue());
    p.walkerCount = 100;
    seedRandom(7);
    int passes = 0, mostEdges = 0, mostFaces = 0;
    bool ended = false;
    while (!ended && passes < 200000) {
        ended = p.idleStep();
        ++passes;
        if (ended) break;
        ASSERT_EQ(std::string(p.edgeText.text), counts("EDGE", p.state.edgesPainted, 12));
        ASSERT_EQ(std::string(p.faceText.text), counts("FACE", p.state.facesFilled, 6));
        mostEdges = std::max(mostEdges, p.state.edgesPainted);
        mostFaces = std::max(mostFaces, p.state.facesFilled);
    }
    ASSERT_TRUE(ended) << passes << " passes";
    EXPECT_EQ(mostEdges, 11);  // the twelfth fills the last face and ends the painting
    EXPECT_LT(mostFaces, 6);
    expectFreshPainting(p);
    EXPECT_EQ(p.walkerCount, 100);
}

// Every catalogue model, painted from its start until the painting ends. The painter's choices
// are random, so the bound is generous; the figures are printed.
TEST(Painting, EveryCatalogueModelIsPaintedToTheEnd) {
    PolyCatalogue* cat = paintCatalogue();
    Painting p(cat);
    seedRandom(1);
    const int bound = 2000000;
    int worst = 0, worstIndex = -1;
    long total = 0;
    for (int index = 0; index < cat->modelCount; ++index) {
        p.newPainting(index);
        int passes = 1;
        while (!p.idleStep() && passes < bound) ++passes;
        EXPECT_LT(passes, bound) << "model " << index + 1 << " never finished";
        total += passes;
        if (passes > worst) {
            worst = passes;
            worstIndex = index;
        }
    }
    std::printf("idle passes per painting: worst %i (model %i), mean %li\n", worst, worstIndex + 1,
                total / cat->modelCount);
}
