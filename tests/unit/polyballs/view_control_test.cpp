// Taking the model in hand through the scene, as the shell drives it: a drag on the model turns
// the view and never the panel, a press on an item is the item's, the wheel zooms within Poly
// Size's range, Home and a double-click put the view back, the arrow keys turn it.
#include <cmath>

#include "scene_fixture.h"

namespace {

using ViewControl = SceneTest;

constexpr int keyHome = 256 + 106, keyLeft = 256 + 100;

bool turned(const Trackball& ball) { return std::abs(ball.turn().turn[0][0] - 1) > 1e-6; }

void wheel(PolyBalls* scene, int button) {
    appState->button = button;
    appState->buttonX = 400;
    appState->buttonY = 300;
    appState->buttonState = 0;
    scene->mouseButton();
    appState->buttonState = 1;
    scene->mouseButton();
    appState->button = 0;
}

TEST_F(ViewControl, ADragOnTheModelTurnsItAndNeverWorksASlider) {
    scene->rotSpeed = 0.15;
    const double size = r()->polySize;
    moveTo(400, 300);
    setLeft(true);
    EXPECT_TRUE(scene->view.held());
    moveTo(300, 250);
    moveTo(60, 13);  // across Rot Speed's track with the button held
    moveTo(20, 13);
    setLeft(false);
    EXPECT_FALSE(scene->view.held());
    EXPECT_TRUE(turned(scene->view.ball));
    EXPECT_DOUBLE_EQ(scene->rotSpeed, 0.15) << "the slider under the drag stays";
    EXPECT_DOUBLE_EQ(r()->polySize, size);
}

TEST_F(ViewControl, APressOnAnItemIsTheItemsAlone) {
    scene->rotSpeed = 0.15;
    moveTo(70, 13);  // Rot Speed's track
    setLeft(true);
    EXPECT_FALSE(scene->view.held());
    moveTo(400, 300);  // out over the model
    moveTo(450, 320);
    setLeft(false);
    EXPECT_FALSE(turned(scene->view.ball));
    EXPECT_DOUBLE_EQ(scene->rotSpeed, 0.5) << "dragged off the track's right end";

    appState->buttonOnShellItem = true;  // a press on the system menu
    moveTo(700, 580);
    setLeft(true);
    EXPECT_FALSE(scene->view.held());
    setLeft(false);
    appState->buttonOnShellItem = false;
}

TEST_F(ViewControl, TheWheelZoomsWithinPolySizesRangeAndHomePutsTheViewBack) {
    const double start = r()->polySize;
    wheel(scene, 3);
    EXPECT_NEAR(r()->polySize, start * 1.1, 1e-12);
    for (int i = 0; i < 40; ++i) wheel(scene, 3);
    EXPECT_DOUBLE_EQ(r()->polySize, 3.0) << "the slider's top";
    for (int i = 0; i < 80; ++i) wheel(scene, 4);
    EXPECT_DOUBLE_EQ(r()->polySize, 0.1);

    tap(keyLeft);
    EXPECT_TRUE(turned(scene->view.ball));
    tap(keyHome);
    EXPECT_FALSE(turned(scene->view.ball));
    EXPECT_EQ(r()->polySize, static_cast<double>(defaultPolySize));
}

TEST_F(ViewControl, ADoubleClickOnTheModelPutsTheViewBack) {
    moveTo(400, 300);
    setLeft(true);
    moveTo(500, 300);
    setLeft(false);
    ASSERT_TRUE(turned(scene->view.ball));
    click(500, 300);
    click(500, 300);
    EXPECT_FALSE(turned(scene->view.ball));
    EXPECT_FALSE(scene->view.held());
}

}  // namespace
