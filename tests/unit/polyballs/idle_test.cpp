// The idle pass: the turning angle, the three swinging amounts and their sliders' lit look.
#include <gtest/gtest.h>

#include <cmath>

#include "scene_fixture.h"
#include "scenes/polyballs/scene_animation.h"
#include "widgets/check_item.h"
#include "widgets/check_slider_item.h"
#include "widgets/label_slider_item.h"

namespace {

TEST(SceneAnimation, AngleTurnsAndWrapsOnlyAbove360) {
    struct Case {
        double angle, speed, expected;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0},     {10.0, 0.5, 10.5},   {359.5, 0.5, 360.0},
        {360.0, 0.0, 360.0}, {359.75, 0.5, 0.25}, {360.0, 0.25, 0.25},
    };
    for (const Case& c : cases) EXPECT_EQ(turnAngle(c.angle, c.speed), c.expected) << c.angle << " + " << c.speed;
}

TEST(SceneAnimation, AmountSwingsWithThePhaseWhichWrapsOnce) {
    struct Case {
        double phase, step, phaseAfter;
    };
    const Case cases[] = {
        {0.0, 0.1, 0.1},
        {6.2, 0.05, 6.25},                  // not yet a full turn
        {6.25, 0.1, 6.35 - 6.28318530718},  // wraps
        {6.2, 7.0, 13.2 - 6.28318530718},   // reduced once only
    };
    for (const Case& c : cases) {
        double phase = c.phase, amount = -1.0;
        swingAmount(phase, c.step, amount);
        EXPECT_NEAR(phase, c.phaseAfter, 1e-12) << c.phase;
        EXPECT_NEAR(amount, (std::sin(c.phaseAfter) + 1.0) * 0.5, 1e-12) << c.phase;
    }
    double phase = 3.0 * 3.14159265358979 / 2.0 - 0.1, amount = 1.0;
    swingAmount(phase, 0.1, amount);
    EXPECT_NEAR(amount, 0.0, 1e-12);  // the low end of the swing
}

using IdleStep = SceneTest;

TEST_F(IdleStep, TurnsByTheSpeedAndRequestsARedraw) {
    EXPECT_EQ(scene->angle, 0.0);
    EXPECT_EQ(scene->rotSpeed, 0.15);
    scene->rotSpeed = 0.5;
    scene->idle();
    scene->idle();
    EXPECT_EQ(scene->angle, 1.0);
    EXPECT_EQ(redrawRequests, 2);
    scene->rotSpeed = 0.0;
    scene->idle();
    EXPECT_EQ(scene->angle, 1.0);
}

TEST_F(IdleStep, StartValuesOfTheRenderable) {
    EXPECT_EQ(r()->morphAmount, 0.0);
    EXPECT_EQ(r()->truncAmount, 0.0);
    EXPECT_EQ(r()->netAmount, 0.0);
    EXPECT_EQ(r()->modesD.faceMode, 1);
    EXPECT_EQ(r()->modesUD.shade, 2);
    EXPECT_TRUE(r()->visible);
    EXPECT_TRUE(r()->styleU);
    EXPECT_FALSE(r()->styleD || r()->styleUD || r()->styleUT || r()->styleUN);
    EXPECT_EQ(r()->polySize, static_cast<double>(0.8f));
}

TEST_F(IdleStep, AmountsSwingOnlyWhileAnimatedAndStyledAndLightTheirSliders) {
    struct Amount {
        const char* name;
        bool* animate;
        bool* style;
        double* phase;
        double* step;
        double* amount;
        CheckSliderItem* composite;
    };
    PolyRenderable* p = r();
    const Amount amounts[] = {
        {"morph", &p->animateMorph, &p->styleUD, &p->morphPhase, &p->morphStep, &p->morphAmount, scene->unifMorph},
        {"trunc", &p->animateTrunc, &p->styleUT, &p->truncPhase, &p->truncStep, &p->truncAmount, scene->unifTrunc},
        {"net", &p->animateNet, &p->styleUN, &p->netPhase, &p->netStep, &p->netAmount, scene->unifNet},
    };
    for (const Amount& a : amounts) {
        SCOPED_TRACE(a.name);
        // Animate on, style off: nothing moves, the slider is not lit.
        *a.animate = true;
        scene->idleStep();
        EXPECT_EQ(*a.phase, 0.0);
        EXPECT_EQ(*a.amount, 0.0);
        EXPECT_EQ(a.composite->slider->flash, 0);

        *a.style = true;
        *a.step = 0.25;
        scene->idleStep();
        scene->idleStep();
        EXPECT_DOUBLE_EQ(*a.phase, 0.5);
        EXPECT_DOUBLE_EQ(*a.amount, (std::sin(0.5) + 1.0) * 0.5);
        EXPECT_EQ(a.composite->slider->flash, -1);
        EXPECT_TRUE(a.composite->slider->looksPressed());

        // The slider moved by hand is overwritten on the next pass.
        *a.amount = 0.9;
        scene->idleStep();
        EXPECT_DOUBLE_EQ(*a.amount, (std::sin(0.75) + 1.0) * 0.5);

        // Style off freezes the amount and unlights the slider; the phase is kept and the swing
        // resumes from it.
        *a.style = false;
        const double frozen = *a.amount;
        scene->idleStep();
        EXPECT_EQ(*a.amount, frozen);
        EXPECT_DOUBLE_EQ(*a.phase, 0.75);
        EXPECT_EQ(a.composite->slider->flash, 0);
        EXPECT_FALSE(a.composite->slider->looksPressed());
        *a.style = true;
        scene->idleStep();
        EXPECT_DOUBLE_EQ(*a.phase, 1.0);

        *a.animate = false;
        scene->idleStep();
        EXPECT_DOUBLE_EQ(*a.phase, 1.0);
        EXPECT_EQ(a.composite->slider->flash, 0);
        *a.style = false;
    }
}

TEST_F(IdleStep, TicksBringTheItemsInLineWithTheirFields) {
    r()->styleD = true;
    r()->typeVisible[3] = false;
    r()->polySize = 3.0;
    scene->idleStep();
    EXPECT_TRUE(scene->dualCheck->value);
    EXPECT_FALSE(scene->typeChecks[3]->value);
    auto* polySize = dynamic_cast<LabelSliderItem*>(scene->panelMenu.first->next->next->item);
    ASSERT_NE(polySize, nullptr);
    EXPECT_EQ(polySize->slider->knobX, 122);
}

}  // namespace
