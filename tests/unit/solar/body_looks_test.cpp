// The random looks of the bodies: style choice, the set-up of the twelve renderables and their
// renewal. No display is needed: only the catalogue and the renderables' settings are used.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/helpers.h"
#include "model/poly_catalogue.h"
#include "render/poly_rend.h"
#include "render/poly_renderable.h"
#include "scenes/solar/body_looks.h"
#include "solar_catalogue.h"

namespace {

// The first model with and the first without faces through the centre.
int firstModel(bool hemi) {
    PolyCatalogue* cat = solarCatalogue();
    for (int i = 0; i < cat->modelCount; ++i)
        if (cat->getPoly(i)->hasHemiFaces == hemi) return i;
    return -1;
}

TEST(PickStyle, HemisphericalModelsAlwaysShowTheUniformStyleOthersEitherStyle) {
    PolyCatalogue* cat = solarCatalogue();
    const int hemi = firstModel(true), plain = firstModel(false);
    ASSERT_GE(hemi, 0);
    ASSERT_GE(plain, 0);
    seedRandom(11);
    PolyRenderable rend(0, nullptr);
    int dual = 0;
    for (int round = 0; round < 400; ++round) {
        rend.style(Style::Uniform).on = false;
        rend.style(Style::Dual).on = true;
        pickStyle(&rend, cat->getPoly(hemi));
        ASSERT_TRUE(rend.style(Style::Uniform).on);
        ASSERT_FALSE(rend.style(Style::Dual).on);

        pickStyle(&rend, cat->getPoly(plain));
        ASSERT_NE(rend.style(Style::Uniform).on, rend.style(Style::Dual).on);
        dual += rend.style(Style::Dual).on;
    }
    EXPECT_NEAR(dual, 200, 40);  // about half
    EXPECT_FALSE(rend.style(Style::Morph).on || rend.style(Style::Truncation).on || rend.style(Style::Net).on);
}

TEST(PickStyle, DrawsNoRandomNumberForAHemisphericalModel) {
    PolyCatalogue* cat = solarCatalogue();
    PolyRenderable rend(0, nullptr);
    seedRandom(3);
    const int expected = randomInt();
    seedRandom(3);
    pickStyle(&rend, cat->getPoly(firstModel(true)));
    EXPECT_EQ(randomInt(), expected);
}

void expectBodyLook(const PolyRend& rends, const double* sizes) {
    PolyCatalogue* cat = solarCatalogue();
    for (int i = 0; i < rends.getCount(); ++i) {
        const PolyRenderable* r = rends.getPolyRendPtr(i);
        EXPECT_GE(r->modelIndex, 0) << i;
        EXPECT_LT(r->modelIndex, 112) << i;
        EXPECT_EQ(r->model, cat->getPoly(r->modelIndex % cat->modelCount)) << i;
        EXPECT_TRUE(r->visible);
        EXPECT_EQ(r->style(Style::Uniform).modes.shade, 1);
        EXPECT_EQ(r->style(Style::Dual).modes.shade, 1);
        EXPECT_TRUE(r->unitSphere);
        EXPECT_EQ(r->polySize, sizes[i]);
        EXPECT_NE(r->style(Style::Uniform).on, r->style(Style::Dual).on) << i;
        if (r->model->hasHemiFaces) {
            EXPECT_TRUE(r->style(Style::Uniform).on) << i;
        }
        EXPECT_FALSE(r->style(Style::Morph).on || r->style(Style::Truncation).on || r->style(Style::Net).on);
        EXPECT_EQ(r->style(Style::Uniform).modes.faceMode, 0);  // everything else as after reset
        EXPECT_FALSE(r->style(Style::Uniform).edges || r->style(Style::Uniform).verts);
    }
}

TEST(BodyRends, CreatedAsGradientUnitSphereBodiesOfTheirSizes) {
    seedRandom(21);
    const double sizes[12] = {0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15};
    PolyRend rends(solarCatalogue(), 12);
    createBodyRends(&rends, sizes);
    EXPECT_EQ(rends.activeSlot, 0);
    EXPECT_EQ(rends.axisSlot, 0);
    expectBodyLook(rends, sizes);
}

TEST(BodyRends, RenewalChangesModelsColoursSizesAndStylesOnly) {
    seedRandom(22);
    double sizes[12];
    for (double& s : sizes) s = 0.1;
    PolyRend rends(solarCatalogue(), 12);
    createBodyRends(&rends, sizes);
    PolyRenderable* first = rends.getPolyRendPtr(0);
    first->explode = 0.3;  // a setting the renewal must leave alone
    const float oldColour = first->typeColour[0][0];

    // Over many renewals the indices 0..111 all come up, and the first three models (which the
    // list also reaches as 109..111) twice as often as the others.
    int perModel[109] = {};
    int draws = 0;
    for (int round = 0; round < 1000; ++round) {
        for (int i = 0; i < 12; ++i) sizes[i] = 0.04 + 0.01 * ((round + i) % 12);
        renewBodyRends(&rends, sizes);
        expectBodyLook(rends, sizes);
        if (::testing::Test::HasFailure()) return;
        for (int i = 0; i < 12; ++i, ++draws) ++perModel[rends.getPolyRendPtr(i)->modelIndex % 109];
    }
    EXPECT_EQ(rends.getPolyRendPtr(0), first);  // the same renderables, retargeted
    EXPECT_EQ(first->explode, 0.3);
    EXPECT_NE(first->typeColour[0][0], oldColour);
    const double usual = draws / 112.0;
    int leastUsual = draws, mostUsual = 0;
    for (int m = 3; m < 109; ++m) {
        leastUsual = std::min(leastUsual, perModel[m]);
        mostUsual = std::max(mostUsual, perModel[m]);
    }
    EXPECT_GT(leastUsual, 0);
    for (int m = 0; m < 3; ++m) EXPECT_NEAR(perModel[m], 2 * usual, 0.45 * usual) << m;
    EXPECT_LT(mostUsual, 2 * usual);
}

}  // namespace
