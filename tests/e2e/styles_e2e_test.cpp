// The dual, morph, truncation and net styles in the running viewer, on a few telling models:
// a convex one, a hemipolyhedron, a snub, one whose dual faces are crossed quadrilaterals and a
// star polyhedron.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture_pixels.h"
#include "program_run.h"

namespace {

// Lit pixels right of the panel's style sheets and left of the system menu.
int styleViewPixels(const Capture& c) { return litPixels(c, PixelRect{270, 25, 660, 600}); }

// The model turns: a flat net, or a thin one, may be edge-on at the moment of a snapshot.
int modelPixelsAtBest(ProgramRun& run) { return bestSnapshotCount(run, styleViewPixels, 2000); }

// Panel sliders of the three animated styles, clicked near their right end: amount about 0.95.
void setAmount(ProgramRun& run, int sliderTopFromTop) {
    run.click(127, sliderTopFromTop + 8);
    run.xdo({"mousemove", "790", "590"});  // off the panel, so no hover changes the sheet
}

TEST(StylesEndToEnd, EveryStyleDrawsTheTellingModels) {
    ProgramRun run({"-s"});
    run.key("u");  // the uniform style off: each snapshot shows one style alone
    const int models[] = {1, 3, 12, 18, 34};
    int at = 1;
    for (int model : models) {
        for (; at < model; ++at) run.key("period");
        SCOPED_TRACE(model);
        run.key("U");
        EXPECT_GT(modelPixelsAtBest(run), 2000) << "dual";
        run.key("U");
        run.key("m");
        setAmount(run, 600 - 469 - 16);
        EXPECT_GT(modelPixelsAtBest(run), 2000) << "morph";
        run.key("m");
        run.key("t");
        setAmount(run, 600 - 433 - 16);
        EXPECT_GT(modelPixelsAtBest(run), 2000) << "truncation";
        run.key("t");
        run.key("n");
        setAmount(run, 600 - 397 - 16);
        EXPECT_GT(modelPixelsAtBest(run), 2000) << "net";
        run.key("n");
    }
    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
    std::string report = run.report();
    EXPECT_EQ(report.find("Poly Balls   : "), std::string::npos) << report;  // no OpenGL error line
}

}  // namespace
