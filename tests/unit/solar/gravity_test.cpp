#include <gtest/gtest.h>

#include <cmath>

#include "scenes/solar/gravity.h"
#include "scenes/solar/solar_simulation.h"

namespace {

// Acceleration of a massless body at distance r, along a fixed direction, from a body of the
// given GM: a planet under gravityWithCore, or the Sun (body 0) under fixedSunGravity.
double pullAt(double r, double gmOther, double coreRadius, bool fromSun) {
    const double dir[3] = {0.48, -0.6, 0.64};  // unit length
    double y[12] = {0.2, 0.1, -0.3};
    for (int k = 0; k < 3; ++k) y[3 + k] = y[k] + r * dir[k];
    double gm[2] = {gmOther, 0};
    double dydt[12];
    if (fromSun)
        fixedSunGravity(12, y, dydt, gm, coreRadius);
    else
        gravityWithCore(12, y, dydt, gm, coreRadius);
    double along = 0;  // towards body 0
    for (int k = 0; k < 3; ++k) along -= dydt[9 + k] * dir[k];
    return along;
}

TEST(Gravity, TheSunPullsButStaysAtRestAndBodiesAtOnePointPullFinitely) {
    // The Sun, a planet and another planet all at one point, the Sun still moving.
    double y[18] = {0.3, -0.2, 0.1, 0.3, -0.2, 0.1, 0.3, -0.2, 0.1, 0.02, 0, 0, 0.01, 0.02, 0.03, -0.01, 0, 0};
    double gm[3] = {3e-4, 1e-3, 2e-3};
    double dydt[18];
    gravityDerivative(18, 0, y, dydt, gm);
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(std::isfinite(dydt[i])) << "value " << i;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dydt[k], 0) << "the Sun moves";
        EXPECT_EQ(dydt[9 + k], 0) << "the Sun is pulled";
    }
    for (int i = 3; i < 9; ++i) EXPECT_EQ(dydt[i], y[9 + i]);

    // Without the cores the same call gives no number at all.
    fixedSunGravity(18, y, dydt, gm, 0);
    EXPECT_TRUE(std::isnan(dydt[12]));
}

TEST(Gravity, PullIsSoftenedInsideTheCoreAndInverseSquareOutside) {
    const double gm = 2.959122082855911e-4;
    const double core = gravityCoreRadius;
    for (bool fromSun : {false, true}) {
        const double bound = 1.64 * gm / (core * core);
        for (double f : {0.0, 1e-8, 1e-3, 0.3, 0.5926, 0.999, 1.0, 1.001, 2.0, 100.0, 1e4, 3e5}) {
            const double r = f * core;
            const double pull = pullAt(r, gm, core, fromSun);
            const double expected =
                r < core ? gm / (core * core) * (35 * f - 42 * f * f * f + 15 * f * f * f * f * f) / 8 : gm / (r * r);
            // Positions carry rounding of about 1e-17 AU, which shows at the smallest distances.
            EXPECT_NEAR(pull, expected, expected * 1e-9 + bound * 1e-11) << r << (fromSun ? " from the Sun" : "");
            EXPECT_LE(pull, bound * (1 + 1e-9)) << r;
            if (f > 1) {
                EXPECT_EQ(pull, pullAt(r, gm, 0, fromSun)) << r;
            }
        }
    }
}

// The energy counts the same force: minus the slope of the potential is the pull, inside the
// core, across its edge and outside.
TEST(Gravity, PotentialIsTheIntegralOfThePull) {
    const double core = gravityCoreRadius;
    for (double f : {0.1, 0.5, 0.9, 0.999, 1.001, 1.5, 10.0}) {
        const double r = f * core, dr = 1e-7 * core;
        const double slope = (corePotential(r + dr, core) - corePotential(r - dr, core)) / (2 * dr);
        EXPECT_NEAR(slope, r * corePullFactor(r * r, core), 1e-6 * slope) << f;
    }
    // No step at the edge, in the potential nor in the pull's slope.
    EXPECT_NEAR(corePotential(core * (1 - 1e-12), core), -1 / core, 1e-9 / core);
    auto pull = [core](double r) { return r * corePullFactor(r * r, core); };
    const double dr = 1e-6 * core;
    const double inside = (pull(core) - pull(core - dr)) / dr;
    const double outside = (pull(core + dr) - pull(core)) / dr;
    EXPECT_NEAR(inside, outside, 1e-4 * std::fabs(outside));
}

void bareGravity(int n, double, const double* y, double* dydt, const double* params) {
    fixedSunGravity(n, y, dydt, params, 0);
}

TEST(Gravity, CoreLeavesAYearOfOrdinaryOrbitsUnchanged) {
    SolarSimulation guarded, bare;
    for (SolarSimulation* sim : {&guarded, &bare}) {
        sim->setupBodies();
        sim->setupIntegrator();
        sim->setupTrails();
    }
    bare.integrator->derivative = bareGravity;
    for (int step = 0; step < 730; ++step) {
        guarded.advance();
        bare.advance();
    }
    EXPECT_DOUBLE_EQ(guarded.elapsedDays, 365);
    for (int i = 0; i < guarded.stateSize; ++i)
        EXPECT_EQ(guarded.currentState()[i], bare.currentState()[i]) << "value " << i;
}

}  // namespace
