// The grid scene in the real program: 25 models in a 5 × 5 arrangement, the uniform and dual
// keys, and explosions running without OpenGL errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "capture_pixels.h"
#include "program_run.h"

namespace {

// Window pixels of grid cell (column, row), columns and rows -2..2, y from the top: the camera
// 6 units away with a vertical field of view of 50 degrees on an 800 × 600 window.
const double cellPitch = 300 / (6 * std::tan(25 * M_PI / 180));

struct CellCount {
    int lit = 0;      // non-black pixels within 32 pixels of the cell's centre
    int coloured = 0;  // of those, the ones clearly not grey
    int ring = 0;     // non-black pixels 35 to 50 pixels out (the gap round the cell)
};

CellCount countCell(const Capture& c, int column, int row) {
    CellCount n;
    int cx = static_cast<int>(std::lround(400 + column * cellPitch));
    int cy = static_cast<int>(std::lround(300 - row * cellPitch));
    for (int y = cy - 50; y <= cy + 50; ++y)
        for (int x = cx - 50; x <= cx + 50; ++x) {
            int r, g, b;
            c.pixelFromTop(x, y, &r, &g, &b);
            if (r + g + b == 0) continue;
            int d = std::max(std::abs(x - cx), std::abs(y - cy));
            if (d <= 32) {
                ++n.lit;
                n.coloured += std::max({r, g, b}) - std::min({r, g, b}) > 40;
            } else if (d >= 35) {
                ++n.ring;
            }
        }
    return n;
}

struct GridCount {
    int cellsLit = 0;       // cells showing a model at their place
    int cellsColoured = 0;  // ... in colour
    int cellsApart = 0;     // cells with nothing in the gap round them
};

// minLit: lit pixels near its centre for a cell to count as showing a model (the small, spiky dual
// forms cover far less of their cell than the uniform ones).
GridCount countGrid(const std::string& path, int minLit = 150) {
    Capture c = loadCapture(path);
    GridCount g;
    if (c.width != 800 || c.height != 600) {
        ADD_FAILURE() << "capture size " << c.width << " x " << c.height;
        return g;
    }
    for (int row = -2; row <= 2; ++row)
        for (int column = -2; column <= 2; ++column) {
            CellCount n = countCell(c, column, row);
            g.cellsLit += n.lit > minLit;
            g.cellsColoured += n.coloured > 40;
            g.cellsApart += n.ring == 0;
        }
    return g;
}

using Frames = std::vector<std::string>;

// The frames of a grid not yet disturbed by flying faces: nothing left of its first column, where
// the other scenes have their panels. Fed the growing list of recorded frames, it reads each new
// one once and tells whether two calm ones have come.
struct CalmGridFrames {
    std::set<std::string> looked;
    Frames calm;
    bool operator()(const Frames& frames) {
        for (const std::string& path : frames)
            if (looked.insert(path).second && litPixels(loadCapture(path), {0, 30, 130, 595}) == 0)
                calm.push_back(path);
        return calm.size() >= 2;
    }
};

// Every idle pass of the scene may start an explosion that carries a cell's faces away, and
// an F12 snapshot comes only after a few dozen passes. Recording (-r, F11) writes every frame
// and slows the passes down to one per written frame, so the frames right after a key show the
// grid before explosions can have moved much. How many frames come in a given time depends on the
// machine's load: recording goes on until the frames written since the keys are enough (at least
// 0.3 s, at most 10 s).
Frames recorded(ProgramRun& run, const std::vector<std::string>& keys,
                const std::function<bool(const Frames&)>& enough) {
    size_t before = run.captures().size();
    auto since = [&] {
        Frames all = run.captures();
        return Frames(all.begin() + std::min(before, all.size()), all.end());
    };
    run.key("F11");
    for (const std::string& k : keys) run.key(k);
    sleepSeconds(0.3);
    waitUntil(10, [&] { return enough(since()); });
    run.key("F11");
    sleepSeconds(0.5);
    return since();
}

std::function<bool(const Frames&)> atLeast(size_t count) {
    return [count](const Frames& frames) { return frames.size() >= count; };
}

// Each count at its best over the frames: explosions only ever lower them, and the frames right
// after the grid appears show it before any has gone far.
GridCount bestOf(const Frames& frames, int minLit = 150) {
    GridCount best;
    for (const std::string& path : frames) {
        GridCount g = countGrid(path, minLit);
        best.cellsLit = std::max(best.cellsLit, g.cellsLit);
        best.cellsColoured = std::max(best.cellsColoured, g.cellsColoured);
        best.cellsApart = std::max(best.cellsApart, g.cellsApart);
    }
    return best;
}

TEST(GridEndToEnd, TwentyFiveSeparateColouredModelsAfterTwoSpaces) {
    ProgramRun run({"-s", "-r"});
    CalmGridFrames calm;
    calm(recorded(run, {"space", "space", "u"}, std::ref(calm)));  // and the frames written after
    const Frames& frames = calm.calm;
    ASSERT_GE(frames.size(), 1u);
    GridCount g = bestOf(frames);
    // A cell or two may already be exploding, or have drawn greyish colours.
    EXPECT_GE(g.cellsLit, 22);
    EXPECT_GE(g.cellsColoured, 20);
    EXPECT_GE(g.cellsApart, 20);
    // F12 shows the grid too.
    EXPECT_GE(countGrid(run.snapshot()).cellsLit, 10);
}

TEST(GridEndToEnd, DualKeyShowsTheDualFormsAndUniformKeyBringsThemBack) {
    ProgramRun run({"-s", "-r"});
    Frames dual = recorded(run, {"space", "space", "d"}, atLeast(3));
    ASSERT_GE(dual.size(), 3u);
    // Every cell shows its dual form, except those with faces through the centre, whose dual has
    // vertices at infinity: they are hidden (about one model in eleven). Explosions carry cells
    // away meanwhile, and on a loaded machine few frames come between the keys, so the bound is
    // loose: a grid of dual forms, not an empty one.
    EXPECT_GE(bestOf(dual, 20).cellsLit, 8);
    // Back to the uniform forms. By now explosions are under way and carry some cells' faces out
    // of their places, so fewer cells than at the start are whole.
    Frames uniform = recorded(run, {"u"}, atLeast(2));
    ASSERT_GE(uniform.size(), 2u);
    EXPECT_GE(bestOf(uniform, 20).cellsLit, 8);
}

TEST(GridEndToEnd, ExplosionsRunWithoutOpenGLErrors) {
    ProgramRun run({"-s"});
    run.key("space");
    run.key("space");
    sleepSeconds(15);
    std::string last = run.snapshot();
    EXPECT_FALSE(last.empty());
    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
    std::string report = run.report();
    size_t start = report.find("\nOpenGl error reporting activated\n");
    ASSERT_NE(start, std::string::npos);
    // The grid's error lines would start with the blank scene prefix.
    EXPECT_EQ(report.find("\n             : ", start), std::string::npos) << report.substr(start);
    EXPECT_EQ(report.find("Too many OpenGL errors"), std::string::npos);
}

}  // namespace
