// The grid scene's bookkeeping, without a display: cells, styles, keys and explosions.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "model/poly_catalogue.h"
#include "render/poly_rend.h"
#include "render/poly_renderable.h"
#include "scenes/grid/poly_grid.h"

namespace {

// Loaded on the first call and shared by the tests in this file. It is never deleted, so model
// pointers held by a grid stay valid.
PolyCatalogue* gridCatalogue() {
    static PolyCatalogue* loaded = new PolyCatalogue(109, ZV_DATA_DIR "/uniforms");
    return loaded;
}

PolyRenderable* cell(PolyGrid& g, int i) { return g.polyRends.getPolyRendPtr(i); }

TEST(PolyGrid, StartsWithTwentyFiveSmallShadedCells) {
    AppState app;
    PolyGrid grid(&app, gridCatalogue());
    EXPECT_EQ(grid.polyRends.getCount(), 25);
    EXPECT_EQ(grid.polyRends.activeSlot, 0);
    EXPECT_EQ(grid.polyRends.axisSlot, 0);
    EXPECT_EQ(grid.gridAngle, 0.0);
    int duals = 0;
    for (int i = 0; i < 25; ++i) {
        PolyRenderable* r = cell(grid, i);
        EXPECT_EQ(r->polySize, 0.2);
        EXPECT_TRUE(r->visible);
        EXPECT_EQ(r->style(Style::Uniform).modes.shade, 1);
        EXPECT_EQ(r->style(Style::Dual).modes.shade, 1);
        // The index may run past the 109 models and is reduced only for the lookup: 110 would pair
        // with polys[1].
        EXPECT_EQ(r->model, gridCatalogue()->polys[r->modelIndex % 109]);
        EXPECT_LT(r->modelIndex, 112);
        // Exactly one of the two styles is on in a cell, and unitSphere goes with the dual.
        EXPECT_NE(r->style(Style::Uniform).on, r->style(Style::Dual).on);
        EXPECT_EQ(r->unitSphere, r->style(Style::Dual).on);
        if (r->style(Style::Dual).on) {
            EXPECT_FALSE(r->model->hasHemiFaces) << "cell " << i;
        }
        duals += r->style(Style::Dual).on;
        EXPECT_EQ(grid.exploding[i], 0);
    }
    // The bounds need at least one cell of each kind, so a grid of duals alone or of uniforms
    // alone fails.
    EXPECT_GT(duals, 0);
    EXPECT_LT(duals, 25);
}

TEST(PolyGrid, DualKeyHidesCellsWithFacesThroughTheCentreUntilUniformKey) {
    AppState app;
    PolyGrid grid(&app, gridCatalogue());
    // Puts a model with faces through the centre into a known cell, so there is sure to be one to
    // hide whatever the other cells hold.
    grid.polyRends.setEntryModel(7, 3);  // the tetrahemihexahedron
    app.key = 'd';
    grid.keyDown();
    for (int i = 0; i < 25; ++i) {
        PolyRenderable* r = cell(grid, i);
        EXPECT_TRUE(r->style(Style::Dual).on && r->unitSphere && !r->style(Style::Uniform).on);
        EXPECT_EQ(r->visible, !r->model->hasHemiFaces) << "cell " << i;
    }
    // A different key must not bring the hidden cell back; only 'u' does, further down.
    app.key = 'x';
    grid.keyDown();
    EXPECT_FALSE(cell(grid, 7)->visible);
    app.key = 'u';
    grid.keyDown();
    for (int i = 0; i < 25; ++i) {
        PolyRenderable* r = cell(grid, i);
        EXPECT_TRUE(r->style(Style::Uniform).on && r->visible && !r->style(Style::Dual).on && !r->unitSphere)
            << "cell " << i;
    }
}

// The cell spreads by 0.2 a pass, reaching 160 at pass 800, and pass 801 ends the explosion. The
// new model takes over the cell's visibility, size and colours.
TEST(PolyGrid, ExplosionRunsEightHundredPassesThenReplacesTheModel) {
    AppState app;
    PolyGrid grid(&app, gridCatalogue());
    PolyRenderable* r = cell(grid, 12);
    r->visible = false;  // hidden cells stay hidden when replaced
    r->polySize = 0.3;
    float colour = r->faceColour[5][2];
    grid.exploding[12] = 1;
    for (int pass = 1; pass <= 800; ++pass) {
        grid.step();
        ASSERT_EQ(grid.exploding[12], 1) << "pass " << pass;  // never restarted
        // Adding 0.2 over and over gathers rounding error, hence the tolerance. A restart would
        // drop the value back and fail here at once.
        ASSERT_NEAR(r->explode, 0.2 * pass, 1e-9);
    }
    grid.step();
    EXPECT_EQ(grid.exploding[12], 0);
    EXPECT_EQ(r->explode, 0.0);
    EXPECT_EQ(r->model, gridCatalogue()->polys[r->modelIndex % 109]);
    EXPECT_NE(r->style(Style::Uniform).on, r->style(Style::Dual).on);
    EXPECT_FALSE(r->visible);
    EXPECT_EQ(r->polySize, 0.3);
    EXPECT_EQ(r->faceColour[5][2], colour);
    // The grid turns 0.1 degrees a pass, so 801 passes give 80.1.
    EXPECT_NEAR(grid.gridAngle, 80.1, 1e-9);
    // Over 801 passes, about one cell in 25 passes starts exploding, several at once.
    int running = 0;
    for (int i = 0; i < 25; ++i) running += grid.exploding[i];
    // 801 / 25 is about 32 starts, and a cell started after the first pass is still exploding now.
    // Even with several falling on the same cell, more than 5 of the 25 should be running.
    EXPECT_GT(running, 5);
}

TEST(PolyGrid, AngleWrapsPastAFullTurn) {
    AppState app;
    PolyGrid grid(&app, gridCatalogue());
    grid.gridAngle = 359.95;
    grid.step();
    // 359.95 + 0.1 = 360.05, and the excess of 0.05 is kept instead of restarting at 0, so the
    // turning does not jerk. From 359.85 the sum is still below 360 and stays.
    EXPECT_NEAR(grid.gridAngle, 0.05, 1e-9);
    grid.gridAngle = 359.85;
    grid.step();
    EXPECT_NEAR(grid.gridAngle, 359.95, 1e-9);
}

}  // namespace
