#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenes/solar/gravity.h"
#include "scenes/solar/rk_integrator.h"
#include "scenes/solar/solar_state.h"

namespace {

TEST(RKIntegrator, TableauMatchesThePublishedDecimals) {
    double gm[2] = {1, 0};
    RKIntegrator rk(12, 0.1, gm, gravityDerivative);
    struct Entry {
        double value, expected;
    } entries[] = {
        {rk.c[2], 0.27639320225002101},      {rk.c[3], 0.72360679774997894},     {rk.a[3][1], -0.22360679774997896},
        {rk.a[3][2], 0.94721359549995798},   {rk.a[4][1], 0.032623792124926394}, {rk.a[4][2], 0.30901699437494745},
        {rk.a[4][3], -0.065247584249852789}, {rk.a[5][1], 0.046065533708336839}, {rk.a[5][4], 0.51087459737497543},
        {rk.a[6][1], 0.12060113295832983},   {rk.a[6][3], -0.18169499062491237}, {rk.a[6][5], 0.17082039324993692},
        {rk.a[7][3], 0.075141619791228534},  {rk.a[7][4], -3.3877063202082107},  {rk.a[7][5], 0.52786404500042061},
        {rk.a[7][6], 3.6180339887498949},
    };
    // The formulas lose a few bits to cancellation (-15 + 7 sqrt 5, ...); the decimals are exact.
    for (const Entry& e : entries) EXPECT_NEAR(e.value, e.expected, 2e-16 + 1e-15 * std::fabs(e.expected));
    for (int i = 1; i <= 7; ++i) {
        double row = 0;
        for (int j = 1; j < i; ++j) row += rk.a[i][j];
        EXPECT_NEAR(row, rk.c[i], 1e-15) << "row " << i;
    }
}

// A massless body on a circular orbit of radius 1 round a unit mass at rest: after one full
// period it is back at (1, 0, 0).
double circularOrbitError(int steps) {
    const double period = 2 * M_PI;
    double gm[2] = {1, 0};
    double y[12] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
    RKIntegrator rk(12, period / steps, gm, gravityDerivative);
    double t = 0;
    for (int s = 0; s < steps; ++s) rk.step(y, y, &t);
    EXPECT_NEAR(t, period, 1e-12);
    return std::hypot(y[3] - 1, y[4], y[5]);
}

TEST(RKIntegrator, IsSixthOrderOnACircularOrbit) {
    for (int steps : {32, 64}) {
        const double coarse = circularOrbitError(steps);
        const double fine = circularOrbitError(2 * steps);
        EXPECT_GT(coarse / fine, 40) << steps << " steps: " << coarse << " then " << fine;
        EXPECT_LT(coarse / fine, 90) << steps << " steps: " << coarse << " then " << fine;
    }
}

TEST(RKIntegrator, OneSystemStepAgreesWithAMuchFinerReference) {
    double gm[solarBodyCount], start[solarStateSize];
    fillInitialState(gm, start);

    std::vector<double> coarse(start, start + solarStateSize);
    RKIntegrator big(solarStateSize, 0.5, gm, gravityDerivative);
    double t = 0;
    big.step(coarse.data(), coarse.data(), &t);

    std::vector<double> fine(start, start + solarStateSize);
    RKIntegrator small(solarStateSize, 0.5 / 64, gm, gravityDerivative);
    double tFine = 0;
    for (int s = 0; s < 64; ++s) small.step(fine.data(), fine.data(), &tFine);

    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(tFine, 0.5);
    for (int i = 0; i < solarStateSize; ++i) {
        if (i % (solarStateSize / 2) / 3 == sunBody)
            EXPECT_EQ(coarse[i], start[i]) << "the Sun, held at rest, moved: value " << i;
        else
            EXPECT_NE(coarse[i], start[i]) << "value " << i << " did not move";
        EXPECT_NEAR(coarse[i], fine[i], 1e-13) << "value " << i;
    }
}

}  // namespace
