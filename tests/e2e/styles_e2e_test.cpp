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

// Each style's key, and the top of its amount slider (from the top of the window; -1: none).
struct StyleView {
    const char* key;
    int sliderTop;
    const char* name;
    const char* flags;  // the five style switches U D UD UT UN as the scene states them
};

const StyleView styles[] = {
    {"U", -1, "dual", "0 1 0 0 0"},
    {"m", 600 - 469 - 16, "morph", "0 0 1 0 0"},
    {"t", 600 - 433 - 16, "truncation", "0 0 0 1 0"},
    {"n", 600 - 397 - 16, "net", "0 0 0 0 1"},
};

// The model shown and its style switches: "model N styles U D UD UT UN".
std::string shownStyles(ProgramRun& run) {
    const std::string shown = stateValue(run.state(), "shown");
    return shown.substr(0, shown.find(" size "));
}

TEST(StylesEndToEnd, EveryStyleDrawsTheTellingModels) {
    ProgramRun run({"-s"});
    run.key("u");  // the uniform style off: each snapshot shows one style alone
    const int models[] = {1, 3, 12, 18, 34};
    int at = 1;
    for (int model : models) {
        run.key("period", model - at);
        at = model;
        SCOPED_TRACE(model);
        for (const StyleView& style : styles) {
            run.key(style.key);
            if (style.sliderTop >= 0) setAmount(run, style.sliderTop);
            EXPECT_EQ(shownStyles(run), "model " + std::to_string(model) + " styles " + style.flags);
            EXPECT_GT(modelPixelsAtBest(run), 2000) << style.name;
            run.key(style.key);  // off again
        }
    }
    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
    std::string report = run.report();
    EXPECT_EQ(report.find("Poly Balls   : "), std::string::npos) << report;  // no OpenGL error line
}

}  // namespace
