// The painting scene in the real program: three presses of space reach it, and a snapshot shows
// the painter in the middle, the painted part of the model around it and the two counters.
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"

namespace {

bool lit(const Capture& c, int x, int y) {
    int r, g, b;
    c.pixelFromTop(x, y, &r, &g, &b);
    return r + g + b > 0;
}

// Non-black pixels of a rectangle given from the top-left of the window, skipping the box
// [sx0, sx1) x [sy0, sy1).
int litPixels(const Capture& c, int x0, int y0, int x1, int y1, int sx0 = 0, int sy0 = 0, int sx1 = 0,
              int sy1 = 0) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!(x >= sx0 && x < sx1 && y >= sy0 && y < sy1)) count += lit(c, x, y);
    return count;
}

// The 3D part of an 800 x 600 window away from the painter in its middle, the texts at the top
// left and the system menu at the top right.
int modelPixels(const Capture& c) {
    return litPixels(c, 0, 60, 660, 560, 360, 260, 440, 340) + litPixels(c, 660, 220, 800, 560);
}

}  // namespace

TEST(PaintEndToEnd, ThirdSpaceShowsThePainterThePaintedModelAndTheCounters) {
    ProgramRun run({"-s"});
    for (int i = 0; i < 3; ++i) run.key("space");
    // The painter needs a few hundred passes for its first edges: snapshot until they show.
    Capture c;
    for (int attempt = 0; attempt < 20; ++attempt) {
        ASSERT_TRUE(readCapture(run.snapshot(), &c));
        if (modelPixels(c) > 300) break;
        sleepSeconds(1);
    }
    ASSERT_EQ(c.width, 800);
    ASSERT_EQ(c.height, 600);
    EXPECT_GT(modelPixels(c), 300);

    // The painter, yellow with no walker about, in the middle of the view.
    int r, g, b;
    c.pixelFromTop(400, 300, &r, &g, &b);
    EXPECT_GT(r, 120);
    EXPECT_GT(g, 120);
    EXPECT_LT(b, r / 2);

    // "FACE: ..." 5 pixels and "EDGE: ..." 25 pixels below the top edge, 5 from the left.
    EXPECT_GT(litPixels(c, 5, 5, 120, 21), 60);
    EXPECT_GT(litPixels(c, 5, 25, 120, 41), 60);
    EXPECT_EQ(litPixels(c, 0, 0, 120, 4), 0);
    EXPECT_EQ(litPixels(c, 0, 43, 120, 60), 0);

    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
    std::string report = run.report();
    EXPECT_NE(report.find("Color Texture : paint/font.tga  256x64\n"), std::string::npos);
    EXPECT_EQ(report.find("Missing or wrong size"), std::string::npos);
    EXPECT_EQ(report.find(" : invalid"), std::string::npos);  // no OpenGL error line
}
