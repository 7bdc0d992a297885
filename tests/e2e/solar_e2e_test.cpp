// The solar scene on a virtual display: each layer of the picture shown alone by its panel check
// box, and new looks for the bodies from the "r" key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

// The share two spreads have in common: 1 for equal spreads, 0 for disjoint ones.
double overlap(const std::map<int, double>& a, const std::map<int, double>& b) {
    double common = 0;
    for (const auto& cell : a) {
        auto other = b.find(cell.first);
        if (other != b.end()) common += std::min(cell.second, other->second);
    }
    return common;
}

class SolarEndToEnd : public ::testing::Test {
protected:
    ProgramRun run{{"-s"}};
    void SetUp() override {
        run.key("space");
        sleepSeconds(1.0);  // a few hundred simulated days: the trails have grown
    }
    int litNow() { return sceneLitPixels(loadCapture(run.snapshot())); }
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
    EXPECT_EQ(litNow(), 0);  // nothing else is drawn
}

// The looks are random, so a single "r" may by chance bring colours close to the old ones, and
// moving bodies change the spread a little without it: the test compares each snapshot with the one
// before it, two pairs with the looks kept and three pairs across an "r", and judges the closest
// pair of each kind.
TEST_F(SolarEndToEnd, RGivesTheBodiesNewLooks) {
    run.click(panelX, trailsY);
    run.click(panelX, starsY);
    std::vector<std::map<int, double>> spreads;
    for (int i = 0; i < 6; ++i) {
        if (i >= 3) {
            run.key("r");
            sleepSeconds(0.3);
        }
        spreads.push_back(colourSpread(loadCapture(run.snapshot())));
        ASSERT_GT(spreads.back().size(), 2u);  // some body is in view
    }
    double kept = 0, renewed = 1;
    for (int i = 1; i < 6; ++i) {
        const double common = overlap(spreads[i - 1], spreads[i]);
        std::printf("overlap %s: %.2f\n", i < 3 ? "kept" : "after r", common);
        if (i < 3) kept = std::max(kept, common);
        else renewed = std::min(renewed, common);
    }
    EXPECT_GT(kept, 0.5);
    EXPECT_LT(renewed, 0.35);
}

}  // namespace
