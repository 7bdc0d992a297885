// The scene without a display: its panel, what the panel edits, the "r" key, the minute timer
// and the idle pass. The tests run where the pictures are missing, so the items draw no pictures.
#include <gtest/gtest.h>

#include <vector>

#include "base/app_state.h"
#include "base/helpers.h"
#include "render/poly_rend.h"
#include "render/poly_renderable.h"
#include "scenes/solar/solar_system.h"
#include "solar_catalogue.h"
#include "widgets/button_item.h"
#include "widgets/check_item.h"
#include "widgets/check_slider_item.h"

namespace {

class SolarSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        appState->setWindowSize(800, 600);
        appState->leftDown = appState->rightDown = false;
        appState->pointerX = appState->pointerY = 0;
    }

    static SolarSystem* newScene() { return new SolarSystem(appState, solarCatalogue()); }

    // A left click at (x, y), handed to the panel as the scene hands it on (the scene's own
    // mouseButton also asks for a redraw, which needs a display).
    static void click(SolarSystem* scene, int x, int y) {
        appState->pointerX = x;
        appState->pointerY = y;
        scene->mouseMotion();
        appState->leftDown = true;
        menuMouseButton(&scene->menu);
        appState->leftDown = false;
        menuMouseButton(&scene->menu);
    }

    static void typeKey(SolarSystem* scene, int key) {
        appState->key = key;
        appState->keyState = -1;
        scene->keyDown();
        appState->keyState = 1;
        scene->keyUp();
    }

    // What a randomisation changes: sizes, spins and models.
    static std::vector<double> looks(const SolarSystem* scene) {
        std::vector<double> v;
        for (int i = 0; i < scene->bodyCount; ++i) {
            v.push_back(scene->sizes[i]);
            v.push_back(scene->spins[i].spinRate);
            v.push_back(scene->polyRends.getPolyRendPtr(i)->modelIndex);
        }
        return v;
    }
};

TEST_F(SolarSceneTest, PanelStacksFiveItemsFromTheBottomLeftBoundToTheScene) {
    SolarSystem* s = newScene();
    ASSERT_EQ(s->menu.count, 5);
    const MenuItem* expected[5] = {s->spinItem, s->starsItem, s->trailsItem, s->bodiesItem, s->randomiseButton};
    const int ys[5] = {5, 41, 77, 97, 117};
    const int heights[5] = {32, 32, 16, 16, 16};
    int i = 0;
    for (MenuNode* node = s->menu.first; node; node = node->next, ++i) {
        ASSERT_EQ(node->item, expected[i]) << i;
        EXPECT_EQ(node->item->x, 5) << i;
        EXPECT_EQ(node->item->y, ys[i]) << i;
        EXPECT_EQ(node->item->width, 128) << i;
        EXPECT_EQ(node->item->height, heights[i]) << i;
        if (i > 0) {
            EXPECT_EQ(expected[i - 1]->y + expected[i - 1]->height + 4, ys[i]) << i;
        }
    }
    menuLayout(&s->menu);  // no item is anchored to a far edge, so laying out keeps them there
    EXPECT_EQ(s->randomiseButton->y, 117);

    EXPECT_STREQ(s->spinItem->check->text, "  Spin");
    EXPECT_EQ(s->spinItem->check->bound, &s->sceneSpin);
    EXPECT_EQ(s->spinItem->slider->bound, &s->sceneSpinSpeed);
    EXPECT_EQ(s->spinItem->slider->maxValue, 0.5);
    EXPECT_STREQ(s->starsItem->check->text, "  Stars");
    EXPECT_EQ(s->starsItem->check->bound, &s->showStars);
    EXPECT_EQ(s->starsItem->slider->bound, &s->starCount);
    EXPECT_EQ(s->starsItem->slider->maxValue, 8000);
    EXPECT_EQ(s->trailsItem->bound, &s->showTrails);
    EXPECT_EQ(s->bodiesItem->bound, &s->showBodies);
    EXPECT_STREQ(s->randomiseButton->text, "  Randomise");
    EXPECT_EQ(s->randomiseButton->hotkey, 'r');
    EXPECT_EQ(s->randomiseButton->boundFlag, &s->randomiseRequested);

    // Each item starts showing its binding's value.
    EXPECT_FALSE(s->spinItem->check->value);
    EXPECT_EQ(s->spinItem->slider->current, 0.2);
    EXPECT_TRUE(s->starsItem->check->value);
    EXPECT_EQ(s->starsItem->slider->current, 2000);
    EXPECT_TRUE(s->trailsItem->value && s->bodiesItem->value);
    EXPECT_FALSE(s->randomiseRequested);
}

TEST_F(SolarSceneTest, ClicksEditTheSceneSettings) {
    SolarSystem* s = newScene();
    click(s, 5 + 122, 48);  // right end of the Stars slider
    EXPECT_EQ(s->starCount, 8000);
    click(s, 5 + 64, 12);  // middle of the Spin slider
    EXPECT_EQ(s->sceneSpinSpeed, 0.25);
    click(s, 60, 29);   // Spin check box
    click(s, 60, 65);   // Stars check box
    click(s, 60, 85);   // Trails
    click(s, 60, 105);  // Bodies
    EXPECT_TRUE(s->sceneSpin);
    EXPECT_FALSE(s->showStars || s->showTrails || s->showBodies);
    EXPECT_FALSE(s->randomiseRequested);
    click(s, 60, 125);  // Randomise
    EXPECT_TRUE(s->randomiseRequested);
}

TEST_F(SolarSceneTest, RandomisingChangesTheLooksOnlyOncePerPass) {
    // "r" twice before an idle pass does what one "r" does.
    SolarSystem* twice = newScene();
    SolarSystem* once = newScene();
    seedRandom(9);
    typeKey(twice, 'r');
    typeKey(twice, 'r');
    twice->idleStep();
    seedRandom(9);
    typeKey(once, 'r');
    EXPECT_TRUE(once->randomiseRequested);
    const std::vector<double> before = looks(once);
    once->idleStep();
    EXPECT_FALSE(once->randomiseRequested);
    EXPECT_EQ(looks(twice), looks(once));
    EXPECT_NE(looks(once), before);

    // A pass without a request draws nothing new.
    const std::vector<double> after = looks(once);
    once->idleStep();
    EXPECT_EQ(looks(once), after);
}

TEST_F(SolarSceneTest, RandomisingLeavesMotionTrailsAndStarsAlone) {
    SolarSystem* s = newScene();
    for (int pass = 0; pass < 20; ++pass) s->idleStep();
    const std::vector<double> state(s->currentState(), s->currentState() + s->stateSize);
    const int index = s->trailIndex;
    const double oldest = s->trail[(index + 1) % 300][3];
    const Star star = s->stars[100];
    const double trailRed = s->trailColours[4][0];
    s->randomiseBodies();
    EXPECT_EQ(std::vector<double>(s->currentState(), s->currentState() + s->stateSize), state);
    EXPECT_EQ(s->trailIndex, index);
    EXPECT_EQ(s->trail[(index + 1) % 300][3], oldest);
    EXPECT_EQ(s->stars[100].x, star.x);
    EXPECT_EQ(s->stars[100].r, star.r);
    EXPECT_EQ(s->trailColours[4][0], trailRed);
    for (int i = 0; i < s->bodyCount; ++i) EXPECT_EQ(s->polyRends.getPolyRendPtr(i)->polySize, s->sizes[i]) << i;
}

TEST_F(SolarSceneTest, TimerPressesRandomiseForTheNextPass) {
    SolarSystem* s = newScene();
    s->timer();
    EXPECT_TRUE(s->randomiseRequested);
    EXPECT_EQ(s->randomiseButton->flash, 8);  // it shows the press
    const std::vector<double> before = looks(s);
    s->idleStep();
    EXPECT_FALSE(s->randomiseRequested);
    EXPECT_EQ(s->randomiseButton->flash, 7);
    EXPECT_NE(looks(s), before);
}

TEST_F(SolarSceneTest, IdlePassTicksThePanelAndAdvancesOneDay) {
    SolarSystem* s = newScene();
    s->showTrails = false;  // changed elsewhere: the panel follows on the next pass
    s->starCount = 8000;
    s->idleStep();
    EXPECT_FALSE(s->trailsItem->value);
    EXPECT_EQ(s->starsItem->slider->knobX, 122);
    EXPECT_EQ(s->trailIndex, 2);
    EXPECT_DOUBLE_EQ(s->sceneSpinAngle, 0.2);  // turning although Spin is off
    EXPECT_FALSE(s->sceneSpin);
}

// The program makes the bodies when the scene is first shown: the same bodies, stars and trails
// as made at once, and the program's random sequence goes on as if nothing had been drawn.
TEST_F(SolarSceneTest, BodiesMadeWhenFirstShownAreThoseMadeAtOnce) {
    SolarSystem* later = new SolarSystem(appState, solarCatalogue(), SolarSystem::SetUp::WhenShown);
    EXPECT_FALSE(later->bodiesMade);
    EXPECT_EQ(later->starsItem->slider->current, initialStarCount);
    seedRandom(11);
    const int first = randomInt();
    later->prepare();
    const int second = randomInt();
    later->prepare();  // only once
    seedRandom(11);
    randomInt();
    EXPECT_EQ(randomInt(), second);
    EXPECT_NE(first, second);

    SolarSystem* now = newScene();
    EXPECT_TRUE(later->bodiesMade);
    EXPECT_EQ(looks(later), looks(now));
    EXPECT_EQ(later->starCount, now->starCount);
    for (int i : {0, 100, starTotal - 1}) {
        EXPECT_EQ(later->stars[i].x, now->stars[i].x) << i;
        EXPECT_EQ(later->stars[i].r, now->stars[i].r) << i;
    }
    for (int i = 0; i < now->bodyCount; ++i) EXPECT_EQ(later->trailColours[i][2], now->trailColours[i][2]) << i;
    for (int pass = 0; pass < 5; ++pass) later->idleStep(), now->idleStep();
    EXPECT_EQ(std::vector<double>(later->currentState(), later->currentState() + later->stateSize),
              std::vector<double>(now->currentState(), now->currentState() + now->stateSize));
}

}  // namespace
