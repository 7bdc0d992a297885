// Frame pacing in the real program: how it is paced is in the report, ZV_UNPACED=1 turns it off,
// and a paced scene keeps running and drawing through a window shrunk to 1 x 1 and unmapped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "capture_pixels.h"
#include "program_run.h"

namespace {

// The paint scene's count of painted edges, from its state ("painted N edges M faces").
int paintedEdges(ProgramRun& run) {
    for (const std::string& line : run.state())
        if (line.rfind("painted ", 0) == 0) return std::atoi(line.c_str() + 8);
    return -1;
}

// Reads the count until it passes above, for at most 30 seconds; the last count read.
int paintedEdgesAbove(ProgramRun& run, int above) {
    int edges = -1;
    waitUntil(30, [&] { return (edges = paintedEdges(run)) > above; });
    return edges;
}

}  // namespace

TEST(PacingEndToEnd, PacedByDefaultAndNotWithZvUnpaced) {
    // The virtual display's driver offers no swap control: the timer paces, and each frame is
    // held for its swap.
    {
        ProgramRun run({"-s"});
        EXPECT_TRUE(run.waitForReport("Frame pacing : 60 Hz timer, each frame swapped when the next is due\n", 10))
            << run.report();
        run.key("Escape");
        EXPECT_EQ(run.waitExit(10), 0);
    }
    setenv("ZV_UNPACED", "1", 1);
    ProgramRun run({"-s"});
    unsetenv("ZV_UNPACED");
    EXPECT_TRUE(run.waitForReport("Frame pacing : off (ZV_UNPACED=1)\n", 10)) << run.report();
    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
}

TEST(PacingEndToEnd, ASceneRunsOnThroughATinyAndAnUnmappedWindow) {
    ProgramRun run({"-s", "--scene", "paint"});
    int before = paintedEdgesAbove(run, 0);
    ASSERT_GT(before, 0) << "the painter never painted";
    run.xdo({"windowsize", "--sync", run.window, "1", "1"});
    ASSERT_TRUE(run.waitForWindow(1, 1));
    const int tiny = paintedEdgesAbove(run, before);
    EXPECT_GT(tiny, before) << "the painter stopped in the 1 x 1 window";
    run.xdo({"windowunmap", "--sync", run.window});
    run.xdo({"windowmap", "--sync", run.window});
    run.xdo({"windowsize", "--sync", run.window, "800", "600"});
    ASSERT_TRUE(run.waitForWindow(800, 600));
    EXPECT_GT(paintedEdgesAbove(run, tiny), tiny);
    Capture c;
    ASSERT_TRUE(readCapture(run.snapshot(), &c));
    EXPECT_EQ(c.width, 800);
    EXPECT_GT(litPixels(c, {0, 60, 800, 560}), 300);  // the painted model is drawn again
    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
    EXPECT_EQ(run.report().find(" : invalid"), std::string::npos) << run.report();  // no OpenGL error line
}
