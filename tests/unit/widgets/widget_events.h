#pragma once
// Drives items the way the shell's callbacks do: store the event in appState, then hand it
// to the item. No OpenGL is involved.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "widgets/menu_item.h"

enum class Mouse { Left, Right };

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        appState->setWindowSize(800, 600);
        appState->pointerX = appState->pointerY = 0;
        appState->buttonX = appState->buttonY = 0;
        appState->leftDown = appState->middleDown = appState->rightDown = false;
        appState->key = 0;
        appState->keyState = 0;
    }

    static void moveTo(MenuItem& item, int x, int y) {
        appState->pointerX = x;
        appState->pointerY = y;
        item.mouseMotion();
    }
    static void setButton(MenuItem& item, Mouse button, bool down) {
        (button == Mouse::Left ? appState->leftDown : appState->rightDown) = down;
        item.mouseButton();
    }
    static void press(MenuItem& item, Mouse button = Mouse::Left) { setButton(item, button, true); }
    static void release(MenuItem& item, Mouse button = Mouse::Left) { setButton(item, button, false); }
    static void keyEvent(MenuItem& item, int key, int state) {
        appState->key = key;
        appState->keyState = state;
        if (state < 0)
            item.keyDown();
        else
            item.keyUp();
    }
};

// Counts activations through onActivate (a plain function pointer, hence the global).
inline int activations = 0;
inline void countActivation() { ++activations; }
