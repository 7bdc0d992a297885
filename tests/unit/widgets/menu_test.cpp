#include <gtest/gtest.h>

#include <string>

#include "widget_events.h"
#include "widgets/menu.h"

namespace {

// Records which operations reached it; draws nothing.
struct Recorder : MenuItem {
    std::string calls;
    explicit Recorder(int hide) : MenuItem(0, 0) { hideLevel = hide; }
    void draw() override { calls += "d"; }
    void drawHighlight() override { calls += "h"; }
    void mouseButton() override { calls += "b"; }
    void mouseMotion() override { calls += "m"; }
    void keyDown() override { calls += "k"; }
    void keyUp() override { calls += "u"; }
    void tick() override { calls += "t"; }
    void layout() override { calls += "l"; }
};

class MenuTest : public WidgetTest {};

TEST_F(MenuTest, AppendKeepsOrderAndLinksBothWays) {
    Menu menu;
    Recorder a(0), b(0), c(0);
    menu.append(&a);
    menu.append(&b);
    menu.append(&c);
    EXPECT_EQ(menu.count, 3);
    EXPECT_EQ(menu.first->item, &a);
    EXPECT_EQ(menu.first->next->item, &b);
    EXPECT_EQ(menu.last->item, &c);
    EXPECT_EQ(menu.last->prev->item, &b);
    EXPECT_EQ(menu.first->prev, nullptr);
    EXPECT_EQ(menu.last->next, nullptr);
}

TEST_F(MenuTest, HideLevelsFilterEachOperation) {
    Menu menu;
    Recorder shown(0), hidden(1), inactive(2), negative(-1);
    menu.append(&shown);
    menu.append(nullptr);  // skipped by every walk
    menu.append(&hidden);
    menu.append(&inactive);
    menu.append(&negative);
    menuDraw(&menu);
    menuDrawHighlights(&menu);
    menuMouseButton(&menu);
    menuMouseMotion(&menu);
    menuKeyDown(&menu);
    menuKeyUp(&menu);
    menuTick(&menu);
    menuLayout(&menu);
    menuTick(nullptr);
    EXPECT_EQ(shown.calls, "dhbmkutl");
    EXPECT_EQ(negative.calls, "dhbmkutl");
    EXPECT_EQ(hidden.calls, "kutl");
    EXPECT_EQ(inactive.calls, "l");
}

TEST_F(MenuTest, AHiddenItemIgnoresClicksButTakesItsHotkey) {
    activations = 0;
    Menu menu;
    MenuItem item(100, 200);
    item.onActivate = countActivation;
    item.hotkey = 257;
    item.hideLevel = 1;
    menu.append(&item);
    appState->pointerX = 150;
    appState->pointerY = 208;
    menuMouseMotion(&menu);
    appState->leftDown = true;
    menuMouseButton(&menu);
    appState->leftDown = false;
    menuMouseButton(&menu);
    EXPECT_EQ(activations, 0);
    appState->key = 257;
    appState->keyState = -1;
    menuKeyDown(&menu);
    EXPECT_EQ(activations, 1);
    item.hideLevel = 2;
    menuKeyDown(&menu);
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, LayoutReachesEveryItemWhateverItsHideLevel) {
    Menu menu;
    MenuItem first(5, 5), inactive(5, 25);
    inactive.hideLevel = 5;
    for (MenuItem* item : {&first, &inactive}) {
        item->anchorX = item->anchorY = anchorFarEdge;
        menu.append(item);
    }
    appState->setWindowSize(300, 200);
    menuLayout(&menu);
    EXPECT_EQ(first.x, 900 - 133);  // overlay units: the window is a third of 900 x 600
    EXPECT_EQ(first.y, 579);
    EXPECT_EQ(inactive.x, 900 - 133);
    EXPECT_EQ(inactive.y, 559);
}

}  // namespace
