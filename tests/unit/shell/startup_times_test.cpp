// The start-up steps: written once, in the order marked, with times that never go back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/startup_times.h"

namespace {

TEST(StartupTimes, StepsAreWrittenOnceInOrderAndLaterStepsAreDropped) {
    markStartupStep("display");
    markStartupStep("catalogue");
    markStartupStep("first-frame");
    std::ostringstream out;
    writeStartupTimes(out);
    std::istringstream lines(out.str());
    std::vector<std::string> names;
    double previous = 0, previousProcessor = 0;
    std::string word, name;
    double ms = -1, processorMs = -1;
    while (lines >> word >> name >> ms >> processorMs) {
        EXPECT_EQ(word, "start-up");
        EXPECT_GE(ms, previous) << name;
        EXPECT_GE(processorMs, previousProcessor) << name;
        EXPECT_GT(processorMs, 0) << name;
        previous = ms;
        previousProcessor = processorMs;
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"display", "catalogue", "first-frame"}));

    markStartupStep("later");
    std::ostringstream again;
    writeStartupTimes(again);
    startupFirstFrameShown();
    EXPECT_EQ(again.str(), "");
}

}  // namespace
