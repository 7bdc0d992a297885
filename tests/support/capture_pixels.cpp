#include "capture_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>

Capture loadCapture(const std::string& path) {
    Capture c;
    EXPECT_TRUE(readCapture(path, &c)) << path;
    return c;
}

bool isLit(const Capture& c, int x, int y) {
    if (x < 0 || y < 0 || x >= c.width || y >= c.height || c.bgr.empty()) return false;
    int r, g, b;
    c.pixelFromTop(x, y, &r, &g, &b);
    return r + g + b > 0;
}

int litPixels(const Capture& c, const PixelRect& r) { return litPixelsAround(c, r, PixelRect{0, 0, 0, 0}); }

int litPixelsAround(const Capture& c, const PixelRect& r, const PixelRect& skip) {
    if (c.bgr.empty()) return -1;
    int count = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            bool skipped = x >= skip.x0 && x < skip.x1 && y >= skip.y0 && y < skip.y1;
            if (!skipped) count += isLit(c, x, y);
        }
    return count;
}

int bestSnapshotCount(ProgramRun& run, int (*count)(const Capture&), int enough, int tries, double pause) {
    int best = -1;
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0) sleepSeconds(pause);
        best = std::max(best, count(loadCapture(run.snapshot())));
        if (best > enough) break;
    }
    return best;
}
