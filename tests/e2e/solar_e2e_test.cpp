// The solar scene on a virtual display: each layer of the picture shown alone by its panel check
// box, and new looks for the bodies from the "r" key, judged by the scene's stated state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "capture_pixels.h"
#include "program_run.h"

namespace {

constexpr int windowWidth = 800, windowHeight = 600;

// Centres of the panel's check boxes, from the top-left of the window.
constexpr int panelX = 60;
constexpr int bodiesY = windowHeight - 105;
constexpr int trailsY = windowHeight - 85;
constexpr int starsY = windowHeight - 65;

// Outside the scene's panel (bottom left), the system menu (top right) and the frame-rate text.
bool inScene(int x, int y) {
    if (x < 140 && y > 455) return false;
    if (x > 655 && y < 215) return false;
    if (x > 730 && y > 575) return false;
    if (y > 572) return false;  // the message line a snapshot leaves for two seconds
    return true;
}

// Non-black pixels of the 3D picture outside the overlay.
int sceneLitPixels(const Capture& c) {
    if (c.width != windowWidth || c.height != windowHeight) return -1;
    int lit = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (!inScene(x, y)) continue;
            int r, g, b;
            c.pixelFromTop(x, y, &r, &g, &b);
            lit += r + g + b > 0;
        }
    return lit;
}

// The hues of the bodies: how the well-lit pixels spread over the chromaticities
// (r, g) / (r + g + b), on a grid of 32 x 32 cells, as shares summing to 1. Lighting scales a
// surface colour but keeps its chromaticity, so the spread depends on the bodies' colours far
// more than on where the bodies are or how they are turned.
std::map<int, double> colourSpread(const Capture& c) {
    std::map<int, double> spread;
    int counted = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (!inScene(x, y)) continue;
            int r, g, b;
            c.pixelFromTop(x, y, &r, &g, &b);
            const int top = std::max(r, std::max(g, b));
            const int low = std::min(r, std::min(g, b));
            if (top < 60 || 4 * (top - low) < top) continue;  // dark or nearly grey
            const int sum = r + g + b;
            spread[32 * (32 * r / sum) + 32 * g / sum] += 1;
            ++counted;
        }
    for (auto& cell : spread) cell.second /= counted;
    return spread;
}

// Simulated days since the scene started, as it states them.
double daysNow(ProgramRun& run) {
    const std::string days = stateValue(run.state(), "days");
    return days.empty() ? -1 : std::atof(days.c_str());
}

// Waits until the simulation has passed day.
bool waitForDay(ProgramRun& run, double day) {
    return waitUntil(60, [&] { return daysNow(run) >= day; });
}

class SolarEndToEnd : public ::testing::Test {
protected:
    ProgramRun run{{"-s"}};
    void SetUp() override {
        run.key("space");
        ASSERT_TRUE(waitForDay(run, grownTrails));
    }
    int litNow() { return sceneLitPixels(loadCapture(run.snapshot())); }
    // Days after which the trails have grown long enough to be seen alone.
    static constexpr double grownTrails = 60;
};

TEST_F(SolarEndToEnd, StarsTrailsAndBodiesEachShowAlone) {
    Capture all = loadCapture(run.snapshot());
    const int everything = sceneLitPixels(all);
    EXPECT_GT(everything, 1000);
    int r, g, b;
    all.pixelFromTop(panelX, bodiesY, &r, &g, &b);  // the panel is drawn
    EXPECT_GT(r + g + b, 0);
    run.key("F4");  // plain menus: the items are light blue boxes with their captions
    loadCapture(run.snapshot()).pixelFromTop(120, bodiesY, &r, &g, &b);
    EXPECT_NEAR(r, 128, 1);
    EXPECT_NEAR(g, 128, 1);
    EXPECT_EQ(b, 255);

    run.click(panelX, bodiesY);
    run.click(panelX, starsY);
    const int trails = litNow();
    EXPECT_GT(trails, 500);

    run.click(panelX, trailsY);
    run.click(panelX, starsY);
    const int stars = litNow();
    EXPECT_GT(stars, 100);

    run.click(panelX + 1, starsY);
    run.click(panelX, bodiesY);
    const int bodies = litNow();
    EXPECT_GT(bodies, 20);

    run.click(panelX + 1, bodiesY);
    EXPECT_EQ(litNow(), 0);                                 // nothing else is drawn
    EXPECT_EQ(stateValue(run.state(), "layers"), "0 0 0");  // bodies, trails, stars
}

// The bodies' looks as the program states them: each body's model, styles and size. "r" gives
// new ones; without it they are kept while the bodies move on.
TEST_F(SolarEndToEnd, RGivesTheBodiesNewLooks) {
    std::vector<std::string> before = stateValues(run.state(), "body");
    ASSERT_EQ(before.size(), 12u);
    ASSERT_TRUE(waitForDay(run, daysNow(run) + 30));
    EXPECT_EQ(stateValues(run.state(), "body"), before);
    run.key("r");
    ASSERT_TRUE(waitForDay(run, daysNow(run) + 2));  // a pass has carried out the key
    std::vector<std::string> after = stateValues(run.state(), "body");
    ASSERT_EQ(after.size(), 12u);
    int renewed = 0;
    for (size_t i = 0; i < after.size(); ++i) renewed += after[i] != before[i];
    EXPECT_GE(renewed, 10);  // a body may by chance draw its old model and size again
    // Still a picture of bodies: something coloured is drawn.
    run.click(panelX, trailsY);
    run.click(panelX, starsY);
    EXPECT_GT(colourSpread(loadCapture(run.snapshot())).size(), 2u);
}

}  // namespace
