// Reset values and colour presets of a renderable.
#include <gtest/gtest.h>

#include "base/helpers.h"
#include "render/poly_renderable.h"

namespace {

// Exact comparison works because the expected parts, 0, 0.5 and 1, have exact float values. The
// fourth component must be 1 in every colour passed in.
void expectColour(const float* c, float r, float g, float b, const char* what) {
    EXPECT_EQ(c[0], r) << what;
    EXPECT_EQ(c[1], g) << what;
    EXPECT_EQ(c[2], b) << what;
    EXPECT_EQ(c[3], 1.0f) << what;
}

// Both limits are allowed values. The fourth component lies outside the random range and must stay
// at 1.
void expectInRange(const float* c, float lo, float hi) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(c[i], lo);
        EXPECT_LE(c[i], hi);
    }
    EXPECT_EQ(c[3], 1.0f);
}

TEST(PolyRenderable, ResetLeavesOnlyFlatUniformFacesAtSizePointEight) {
    seedRandom(5);
    // Resetting needs no model, so a null one will do; the index is kept as passed.
    PolyRenderable r(42, nullptr);
    EXPECT_EQ(r.modelIndex, 42);
    // Entries 0, 5, 10 and 15 are the diagonal of a 4 by 4 matrix, so the placement starts as the
    // identity.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r.placement[i], i % 5 == 0 ? 1.0 : 0.0);
    EXPECT_TRUE(r.visible);
    EXPECT_FALSE(r.textured || r.wireFrame || r.cullBack || r.transparent || r.unitSphere);
    // This and polySize are the floats 0.03 and 0.8 widened to double. Comparing with the plain
    // double 0.03 or 0.8 would fail.
    EXPECT_EQ(r.vertEdgeSize, 0.029999999329447746);
    EXPECT_EQ(r.polySize, 0.800000011920929);
    EXPECT_EQ(r.explode, 0.0);
    EXPECT_EQ(r.spin, 0.0);
    for (bool flag : r.typeVisible) EXPECT_TRUE(flag);
    // Only the uniform style is on; every style draws its faces alone, flat (the morph blended),
    // with its amount half way and not animated.
    for (int i = 0; i < styleCount; ++i) {
        SCOPED_TRACE(i);
        const StyleSettings& style = r.styles[i];
        EXPECT_EQ(style.on, styleAt(i) == Style::Uniform);
        EXPECT_TRUE(style.faces && !style.edges && !style.verts);
        EXPECT_EQ(style.amount, 0.5);
        EXPECT_FALSE(style.animate);
        EXPECT_EQ(style.step, 0.1);
        EXPECT_EQ(style.phase, 0.0);
        ColourModes modes = style.modes;
        // Mode 5 is Shade: the morph starts at 2 there, and every other mode of every style starts
        // at 0.
        for (int m = 0; m < 6; ++m) EXPECT_EQ(modes.at(m), (styleAt(i) == Style::Morph && m == 5) ? 2 : 0);
    }
}

TEST(PolyRenderable, ResetColoursGivesFixedShapeColoursAndComplements) {
    PolyRenderable r(0, nullptr);
    // The colours and two modes are moved away from their fixed values first, so the checks below
    // can pass only if the reset writes them.
    r.randomColours();
    r.style(Style::Uniform).modes.edgeMode = 3;
    r.style(Style::Morph).modes.shade = 0;
    // Copied after the random draw, because the reset must keep the face and pair colours as they
    // are at that moment.
    RGBA face, pair;
    for (int c = 0; c < 4; ++c) {
        face[c] = r.faceColour3[299][c];
        pair[c] = r.pairColour[14][2][c];
    }
    r.resetColours();
    expectColour(r.typeColour[0], 1, 0, 0, "{3}");
    // Each complement part is 1 minus the first colour's: (1, 0, 0) gives (0, 1, 1), and (1, 0.5,
    // 0) further down gives (0, 0.5, 1). The third colour is a separate table and may equal the
    // complement, as it does for {3}.
    expectColour(r.typeColour2[0], 0, 1, 1, "{3} complement");
    expectColour(r.typeColour3[0], 0, 1, 1, "{3} third");
    expectColour(r.typeColour[3], 1, 0.5f, 0, "{5/2}");
    expectColour(r.typeColour2[3], 0, 0.5f, 1, "{5/2} complement");
    expectColour(r.typeColour[8], 0, 0, 1, "{8}");
    expectColour(r.typeColour[14], 0.5f, 0, 1, "{10/3}");
    expectColour(r.typeColour3[13], 0, 0, 1, "{10} third");
    EXPECT_EQ(r.style(Style::Uniform).modes.edgeMode, 0);
    EXPECT_EQ(r.style(Style::Morph).modes.shade, 2);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(r.faceColour3[299][c], face[c]);
        EXPECT_EQ(r.pairColour[14][2][c], pair[c]);
    }
}

// The fixed seed repeats the same draws on each run, so the inequality checks at the end cannot
// fail by chance now and then.
TEST(PolyRenderable, RandomColoursStayInTheirRangesAndPairsAreSymmetric) {
    seedRandom(11);
    PolyRenderable r(0, nullptr);
    for (int i = 0; i < RENDER_SHAPES; ++i)
        for (int j = 0; j < RENDER_SHAPES; ++j) {
            // These pairs were filled by the constructor alone, before randomColours is called.
            // Their lower limit is 0.3, while the other tables may go down to 0.1.
            for (int c = 0; c < 4; ++c) ASSERT_EQ(r.pairColour[i][j][c], r.pairColour[j][i][c]) << i << " " << j;
            expectInRange(r.pairColour[i][j], 0.3f, 1);
        }
    r.randomColours();
    for (int k = 0; k < RENDER_SHAPES; ++k) {
        expectInRange(r.typeColour[k], 0.1f, 1);
        expectInRange(r.typeColour3[k], 0.1f, 1);
    }
    for (int f = 0; f < RENDER_FACE_COLOURS; ++f) expectInRange(r.faceColour2[f], 0.1f, 1);
    // Every component is drawn on its own: the tables are not all alike.
    EXPECT_NE(r.faceColour[0][0], r.faceColour[0][1]);
    // Together the three checks compare neighbouring components, tables and faces, so one draw
    // reused along any of these directions would show.
    EXPECT_NE(r.faceColour[0][0], r.faceColour2[0][0]);
    EXPECT_NE(r.faceColour[0][0], r.faceColour[1][0]);
}

TEST(PolyRenderable, ShowAllTypesClearsEveryFilter) {
    PolyRenderable r(0, nullptr);
    // The constructor leaves every filter open, so without closing them first the test would pass
    // even if showAllTypes did nothing.
    for (bool& flag : r.typeVisible) flag = false;
    r.showAllTypes();
    for (bool flag : r.typeVisible) EXPECT_TRUE(flag);
}

}  // namespace
