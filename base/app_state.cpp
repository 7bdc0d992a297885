#include "base/app_state.h"

#include <cstdlib>

#include "base/make_array.h"

AppState::AppState() {
    MakeArray1(fpsText, fpsTextSize);
    MakeArray1(frameClock, frameClockSize);
}

AppState::~AppState() {
    std::free(fpsText);
    std::free(frameClock);
}

static double ratio(int value, int size) { return static_cast<double>(value) / static_cast<double>(size - 1); }

void AppState::recomputeDerived() {
    maxSide = width > height ? width : height;
    minSide = width < height ? width : height;
    keyXNorm = ratio(keyX, width);
    keyYNorm = ratio(keyY, height);
    buttonXNorm = ratio(buttonX, width);
    buttonYNorm = ratio(buttonY, height);
    pointerXNorm = ratio(pointerX, width);
    pointerYNorm = ratio(pointerY, height);
}

static AppState appStateObject;
AppState* appState = &appStateObject;
