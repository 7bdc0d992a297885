// The viewer as the user meets it: the program on a virtual display, driven by keys, clicks
// and drags, judged by its own snapshots. Positions are window pixels from the top left; the
// window is 800 x 600 unless a test resizes it.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>

#include "capture_pixels.h"
#include "program_run.h"

namespace {

using Rect = PixelRect;

// The 3D model's area: right of the panel and the style sheets' first column, left of the
// system menu, below the top row.
const Rect modelArea{140, 25, 660, 600};
const Rect nameArea{269, 5, 400, 21};
const Rect panelColumn{5, 30, 133, 595};  // every panel row below the top row
const Rect topRow{7, 7, 260, 19};         // Main Menu and Style Sheet

int area(const Rect& a) { return a.area(); }

// Pixels of the rectangle whose colours differ between two snapshots of the same size.
int changedPixels(const Capture& a, const Capture& b, const Rect& r) {
    if (a.bgr.empty() || a.width != b.width || a.height != b.height) return -1;
    int count = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1 && x < a.width; ++x) {
            if (y >= a.height) return count;
            int r1, g1, b1, r2, g2, b2;
            a.pixelFromTop(x, y, &r1, &g1, &b1);
            b.pixelFromTop(x, y, &r2, &g2, &b2);
            count += r1 != r2 || g1 != g2 || b1 != b2;
        }
    return count;
}

// Lets the program draw what the last event changed, then snapshots it.
Capture settledSnapshot(ProgramRun& run) {
    sleepSeconds(0.3);
    return loadCapture(run.snapshot());
}

// A click at the left end of the Rot Speed slider stops the turning, so that snapshots of
// the same settings are identical.
void stopTurning(ProgramRun& run) {
    run.click(7, 587);
    run.xdo({"mousemove", "--sync", "1", "1"});
}

TEST(PolyBallsEndToEnd, StartShowsTheModelInTheMiddleThePanelLeftAndTheNameAtTheTop) {
    ProgramRun run({"-s"});
    for (const char* textured : {"on", "off"}) {
        SCOPED_TRACE(std::string("textured menus ") + textured);
        Capture c = settledSnapshot(run);
        ASSERT_EQ(c.width, 800);
        EXPECT_GT(litPixels(c, {330, 230, 470, 370}), 15000);  // the model, centred
        // Panel rows, top to bottom: PREV/NEXT, UNIF, DUAL, COLOR RESET, Unit Sphere, Rot Speed.
        for (int top : {36, 59, 79, 293, 396, 563}) EXPECT_GT(litPixels(c, {8, top + 3, 130, top + 13}), 700) << top;
        EXPECT_GT(litPixels(c, topRow), 2000);
        EXPECT_GT(litPixels(c, nameArea), 80);
        EXPECT_EQ(litPixels(c, {140, 56, 180, 595}), 0);  // no style sheet at start, below the Facts box
        EXPECT_EQ(litPixels(c, {0, 0, 800, 4}), 0);       // nothing above the top row
        run.key("F4");
    }
    std::string report = run.report();
    EXPECT_EQ(report.find("Missing or wrong size color texture file balls/"), std::string::npos);
}

// The number of the model shown, as the scene states it ("shown model N styles ...").
int shownModel(ProgramRun& run) {
    std::string shown = stateValue(run.state(), "shown");
    return shown.rfind("model ", 0) == 0 ? std::atoi(shown.c_str() + 6) : -1;
}

TEST(PolyBallsEndToEnd, NextButtonAndPeriodChangeTheModelAndTheName) {
    ProgramRun run({"-s"});
    stopTurning(run);
    Capture first = settledSnapshot(run);
    EXPECT_EQ(changedPixels(first, settledSnapshot(run), modelArea), 0);  // standing still

    run.click(100, 44);  // NEXT
    run.xdo({"mousemove", "--sync", "1", "1"});
    Capture second = settledSnapshot(run);
    EXPECT_EQ(shownModel(run), 2);
    EXPECT_GT(changedPixels(first, second, modelArea), 2000);
    EXPECT_GT(changedPixels(first, second, nameArea), 40);

    run.key("period");
    Capture third = settledSnapshot(run);
    EXPECT_EQ(shownModel(run), 3);
    EXPECT_GT(changedPixels(second, third, modelArea), 2000);
    EXPECT_GT(changedPixels(second, third, nameArea), 40);
}

TEST(PolyBallsEndToEnd, CommaOnTheFirstModelShowsTheLast) {
    ProgramRun run({"-s"});
    stopTurning(run);
    Capture first = settledSnapshot(run);
    run.key("comma");
    Capture last = settledSnapshot(run);
    EXPECT_EQ(shownModel(run), 109);
    EXPECT_GT(changedPixels(first, last, nameArea), 40);
    EXPECT_GT(changedPixels(first, last, modelArea), 500);

    // Back to the first, then forward through all 108 others: the same model and name again.
    run.key("period");
    EXPECT_EQ(changedPixels(first, settledSnapshot(run), nameArea), 0);
    EXPECT_EQ(shownModel(run), 1);
    for (int press = 0; press < 108; ++press) run.key("period");
    EXPECT_EQ(shownModel(run), 109);
    Capture forward = settledSnapshot(run);
    EXPECT_EQ(changedPixels(last, forward, nameArea), 0);
    EXPECT_EQ(changedPixels(last, forward, modelArea), 0);
}

TEST(PolyBallsEndToEnd, DraggingPolySizeGrowsTheModel) {
    ProgramRun run({"-s"});
    stopTurning(run);
    Capture before = settledSnapshot(run);
    // The Poly Size slider: 128 x 16 at 5, 77 from the bottom, rows 507..522 from the top.
    run.xdo({"mousemove", "--sync", "40", "515"});
    run.xdo({"mousedown", "1"});
    for (const char* x : {"60", "80", "100", "115"}) {
        run.xdo({"mousemove", "--sync", x, "515"});
        sleepSeconds(0.05);
    }
    run.xdo({"mouseup", "1"});
    run.xdo({"mousemove", "--sync", "1", "1"});
    Capture after = settledSnapshot(run);
    const int small = litPixels(before, modelArea);
    EXPECT_GT(small, 10000);
    EXPECT_GT(litPixels(after, modelArea), 2 * small);
}

TEST(PolyBallsEndToEnd, HoveringOverDualShowsTheDualSheet) {
    ProgramRun run({"-s"});
    const Rect sheetColumn{140, 80, 200, 175};  // Style D down to its Verts row
    Capture before = settledSnapshot(run);
    EXPECT_EQ(litPixels(before, sheetColumn), 0);
    run.xdo({"mousemove", "--sync", "60", "87"});  // over DUAL
    Capture dual = settledSnapshot(run);
    EXPECT_GT(litPixels(dual, sheetColumn), area(sheetColumn) * 6 / 10);
    EXPECT_EQ(litPixels(dual, {140, 180, 200, 240}), 0);  // sheet D ends at its Verts row
    // Leaving the switch keeps the sheet.
    run.xdo({"mousemove", "--sync", "60", "300"});
    EXPECT_EQ(changedPixels(dual, settledSnapshot(run), sheetColumn), 0);
}

TEST(PolyBallsEndToEnd, UncheckedMainMenuLeavesTheTopRowAndTheHotkeys) {
    ProgramRun run({"-s"});
    run.click(50, 13);  // Main Menu
    run.xdo({"mousemove", "--sync", "1", "1"});
    Capture hidden = settledSnapshot(run);
    EXPECT_EQ(litPixels(hidden, panelColumn), 0);
    EXPECT_GT(litPixels(hidden, topRow), 2000);
    EXPECT_GT(litPixels(hidden, {330, 230, 470, 370}), 15000);

    run.click(100, 44);  // where NEXT was: nothing happens
    run.xdo({"mousemove", "--sync", "1", "1"});
    Capture clicked = settledSnapshot(run);
    EXPECT_EQ(changedPixels(hidden, clicked, nameArea), 0);
    run.key("period");
    EXPECT_GT(changedPixels(hidden, settledSnapshot(run), nameArea), 40);

    run.click(50, 13);
    run.xdo({"mousemove", "--sync", "1", "1"});
    EXPECT_GT(litPixels(settledSnapshot(run), panelColumn), 20000);
}

TEST(PolyBallsEndToEnd, ResizeKeepsTheTopRowFiveBelowTheTopEdge) {
    ProgramRun run({"-s"});
    run.xdo({"windowsize", "--sync", run.window, "900", "700"});
    sleepSeconds(0.5);
    Capture c = settledSnapshot(run);
    ASSERT_EQ(c.width, 900);
    ASSERT_EQ(c.height, 700);
    EXPECT_EQ(litPixels(c, {0, 0, 700, 5}), 0);
    EXPECT_GT(litPixels(c, topRow), 2000);
    EXPECT_GT(litPixels(c, {280, 7, 390, 19}), 80);  // the name
    EXPECT_EQ(litPixels(c, {0, 22, 400, 130}), 0);   // the panel stayed below
    // The panel stays fixed to the bottom left: NEXT is 548 above the bottom, Rot Speed 5.
    EXPECT_GT(litPixels(c, {8, 700 - 561, 130, 700 - 551}), 700);
    EXPECT_GT(litPixels(c, {8, 700 - 35, 130, 700 - 7}), 2000);
    EXPECT_GT(litPixels(c, {380, 280, 520, 420}), 15000);  // the model, centred again
}

}  // namespace
