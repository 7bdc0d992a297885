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

// The program's loop against a 10 ms period: an idle pass when the pacer allows it (a timer
// otherwise, firing on time), the frame drawn for the given time, held, swapped (0.3 ms). The
// times of the swaps.
std::vector<double> swapTimes(const std::vector<double>& drawMs) {
    FramePacer pacer(10);
    std::vector<double> swaps;
    double now = 0;
    for (double draw : drawMs) {
        while (int wait = pacer.waitMs(now)) now += wait;
        now += draw;
        now += pacer.swapHoldMs(now);
        swaps.push_back(now);
        now += 0.3;
    }
    return swaps;
}

void expectSwapsAt(const std::vector<double>& drawMs, const std::vector<double>& expected) {
    const std::vector<double> swaps = swapTimes(drawMs);
    ASSERT_EQ(swaps.size(), expected.size());
    for (size_t i = 0; i < swaps.size(); ++i) EXPECT_NEAR(swaps[i], expected[i], 1e-9) << "swap " << i;
}

TEST(FramePacer, FramesOfUnevenCostAreSwappedOnePerPeriod) {
    expectSwapsAt({1, 7, 3, 9.5, 2, 8, 5}, {10, 20, 30, 40, 50, 60, 70});
}

TEST(FramePacer, AFrameLongerThanAPeriodGoesOutAtOnceAndTheNextIsOnTheBeat) {
    // The second pass comes at 10.3 and its frame ends at 24.3; the third pass is late but
    // within a period, so it keeps the schedule.
    expectSwapsAt({3, 14, 3, 3}, {10, 24.3, 30, 40});
}

TEST(FramePacer, NoHoldBeforeTheFirstPass) {
    FramePacer pacer(10);
    EXPECT_EQ(pacer.swapHoldMs(5), 0);
    pacer.waitMs(5);
    EXPECT_DOUBLE_EQ(pacer.swapHoldMs(8), 7);
}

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
