#include "base/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct PacerStep {
    double nowMs;
    int expectedWait;
};

// Passes at the given times against a 10 ms period: the waits returned in turn.
void expectWaits(const std::vector<PacerStep>& steps) {
    FramePacer pacer(10);
    for (const PacerStep& step : steps)
        EXPECT_EQ(pacer.waitMs(step.nowMs), step.expectedWait) << "at " << step.nowMs << " ms";
}

TEST(FramePacer, OnePassPerPeriodWithTheWaitRoundedUp) {
    expectWaits({{0, 0}, {0, 10}, {3.2, 7}, {9.6, 0}, {10, 10}, {19.8, 0}, {25, 5}, {30, 0}});
}

TEST(FramePacer, PassesSlightlyLateOrEarlyKeepTheRate) {
    // A late pass leaves the next one due a period after the last one's time; a pass up to 2 ms
    // early is taken and does not move the schedule.
    expectWaits({{0, 0}, {12, 0}, {17, 3}, {20, 0}, {27, 3}, {29, 0}, {37.9, 3}, {38.5, 0}, {47, 3}});
}

TEST(FramePacer, AStallIsNotFollowedByABurst) { expectWaits({{0, 0}, {100, 0}, {101, 9}, {105, 5}, {110, 0}}); }

TEST(FramePacer, ZvUnpacedOneTurnsPacingOff) {
    unsetenv("ZV_UNPACED");
    EXPECT_TRUE(pacingWanted());
    setenv("ZV_UNPACED", "0", 1);
    EXPECT_TRUE(pacingWanted());
    setenv("ZV_UNPACED", "1", 1);
    EXPECT_FALSE(pacingWanted());
    unsetenv("ZV_UNPACED");
}

}  // namespace
