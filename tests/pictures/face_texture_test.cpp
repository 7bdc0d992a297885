// The fifteen face textures are drawn so that each polygon's outline lies where the faces place
// their texture coordinates: outer vertices on the circle of radius 1/2 about the centre, star
// crossings on their inner radius. The inside is transparent (the lit face colour shows there),
// a band about ten texels wide along the outline and everything outside it are opaque; the
// tolerances are under a texel, so an outline moved or scaled by more than that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/pictures/tga_reader.h"

namespace {

struct P {
    double x, y;
};

double segDist(P p, P a, P b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Signed distance in texels, positive inside, for the rim in texture coordinates scaled to size.
double signedDistance(const std::vector<P>& rim, P p) {
    bool inside = false;
    double best = 1e9;
    for (size_t i = 0, j = rim.size() - 1; i < rim.size(); j = i++) {
        const P& a = rim[i];
        const P& b = rim[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        best = std::min(best, segDist(p, a, b));
    }
    return inside ? best : -best;
}

std::vector<P> rim(int n, int d, double size) {
    const double pi = std::acos(-1.0);
    double e = std::cos(pi * d / n) / std::cos(pi * (d - 1) / n);
    std::vector<P> r;
    for (int k = 0; k < n; ++k) {
        r.push_back({(std::cos(2 * pi * k / n) + 1) * 0.5 * size, (std::sin(2 * pi * k / n) + 1) * 0.5 * size});
        if (d > 1)
            r.push_back({(e * std::cos(2 * pi * (k + 0.5) / n) + 1) * 0.5 * size,
                         (e * std::sin(2 * pi * (k + 0.5) / n) + 1) * 0.5 * size});
    }
    return r;
}

struct Shape {
    const char* file;
    int n, d;
};

class FaceTexture : public testing::TestWithParam<Shape> {};

TEST_P(FaceTexture, OutlineLiesOnTheTextureCoordinates) {
    Shape s = GetParam();
    TgaPair p = readTgaPair(std::string(ZV_DATA_DIR) + "/textset1/" + s.file);
    ASSERT_TRUE(p.ok()) << p.problem;
    ASSERT_EQ(p.width, p.height);
    std::vector<P> outline = rim(s.n, s.d, p.width);
    int clear = 0, wrongInside = 0, wrongBand = 0, wrongOutside = 0;
    for (int row = 0; row < p.height; ++row)
        for (int x = 0; x < p.width; ++x) {
            // Stored row 0 is texture t = 0.
            double dist = signedDistance(outline, {x + 0.5, row + 0.5});
            int a = p.alphaAt(x, row);
            if (a == 0) ++clear;
            if (dist > 10.7 && a != 0) ++wrongInside;
            if (dist > 0.7 && dist < 9.3 && a != 255) ++wrongBand;
            if (dist < -0.7 && a != 255) ++wrongOutside;
        }
    EXPECT_EQ(wrongInside, 0) << "opaque texels deep inside the face";
    EXPECT_EQ(wrongBand, 0) << "band along the outline not opaque";
    EXPECT_EQ(wrongOutside, 0) << "texels outside the outline not opaque";
    EXPECT_GT(clear, p.width * p.height / 20);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FaceTexture,
                         testing::Values(Shape{"31", 3, 1}, Shape{"41", 4, 1}, Shape{"51", 5, 1}, Shape{"52", 5, 2},
                                         Shape{"61", 6, 1}, Shape{"71", 7, 1}, Shape{"72", 7, 2}, Shape{"73", 7, 3},
                                         Shape{"81", 8, 1}, Shape{"83", 8, 3}, Shape{"91", 9, 1}, Shape{"92", 9, 2},
                                         Shape{"94", 9, 4}, Shape{"A1", 10, 1}, Shape{"A3", 10, 3}),
                         [](const testing::TestParamInfo<Shape>& i) { return std::string("shape") + i.param.file; });

}  // namespace
