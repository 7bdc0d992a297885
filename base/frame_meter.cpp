#include "base/frame_meter.h"

#include <cstdio>

void frameMeterStep(AppState* app, int nowMs) {
    app->frameIndex = (app->frameIndex + 1) % frameClockSize;
    int oldSample = app->frameClock[app->frameIndex];
    app->frameClock[app->frameIndex] = nowMs;
    int span = nowMs - oldSample;
    if (span <= 0) {
        // Fifteen frames within one clock tick: the rate is beyond measuring.
        app->fps = 0;
        std::snprintf(app->fpsText, fpsTextSize, "%s", "  >999");
        return;
    }
    app->fps = 15000.0 / span;
    std::snprintf(app->fpsText, fpsTextSize, "%6.2f", app->fps);
}
