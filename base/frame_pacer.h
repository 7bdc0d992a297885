#pragma once
// Frame pacing: one idle pass (and with it one frame) per period of the display, so that the
// scenes, which advance a fixed step per idle pass, run at the same speed on every machine.

// The period of a 60 Hz display, used when the swap does not wait for the display.
constexpr double pacedPeriodMs = 1000.0 / 60.0;

class FramePacer {
public:
    explicit FramePacer(double periodMs) : period(periodMs) {}

    // Whole milliseconds to wait at nowMs before the next pass; 0 when a pass is due, which
    // then counts as taken. A pass late by more than a period starts the count afresh, so a
    // stall is never followed by a burst of passes.
    int waitMs(double nowMs);

    // How long a frame finished at nowMs is held before its swap, so that frames go out one a
    // period however long each took to draw: until the next pass is due (that pass then follows
    // at once). 0 before the first pass and for a frame finished late.
    double swapHoldMs(double nowMs) const { return next >= 0 && next > nowMs ? next - nowMs : 0; }

private:
    double period;
    double next = -1;  // when the next pass is due; negative before the first
};

// False when the environment variable ZV_UNPACED is set to 1: the program then draws as fast
// as it can (for benchmarks).
bool pacingWanted();
