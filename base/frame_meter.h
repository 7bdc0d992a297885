#pragma once
// The frame meter: frames per second over the last 15 frames.
#include "base/app_state.h"

// One displayed frame at nowMs milliseconds since the process started.
void frameMeterStep(AppState* app, int nowMs);
