#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/helpers.h"
#include "scenes/solar/star_field.h"

namespace {

TEST(StarField, StarsLieBetween10And25WithColoursFromTheirBrightness) {
    seedRandom(12345);
    static Star stars[starTotal];
    fillStarField(stars, starTotal);
    int north = 0;
    for (const Star& s : stars) {
        const double r = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        ASSERT_GE(r, 10 - 1e-12);
        ASSERT_LE(r, 25 + 1e-12);
        const double k = starBrightness(r);
        ASSERT_TRUE(s.r >= 0.5 * k - 1e-12 && s.r <= 0.9 * k + 1e-12) << r;
        ASSERT_TRUE(s.g >= 0.5 * k - 1e-12 && s.g <= 0.7 * k + 1e-12) << r;
        ASSERT_TRUE(s.b >= 0.5 * k - 1e-12 && s.b <= 1.0 * k + 1e-12) << r;
        if (s.z > 0) ++north;
    }
    EXPECT_NEAR(north, starTotal / 2, starTotal / 20);  // both hemispheres, about evenly
    EXPECT_NEAR(starBrightness(10), 0.1, 1e-15);
    EXPECT_NEAR(starBrightness(25), 1.1, 1e-15);
}

TEST(StarField, DrawsTheCountRoundedUpAndNeverMoreThanThereAre) {
    struct Case {
        double count;
        int drawn;
    } cases[] = {
        {0, 0},
        {-3, 0},
        {0.25, 1},
        {1, 1},
        {2000, 2000},
        {2000.5, 2001},
        {7999.01, 8000},
        {8000, 8000},
        {9000, starTotal},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(starsToDraw(c.count, starTotal), c.drawn) << c.count;
}

}  // namespace
