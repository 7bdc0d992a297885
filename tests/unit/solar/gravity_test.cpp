#include <gtest/gtest.h>

#include <cmath>

#include "scenes/solar/gravity.h"
#include "scenes/solar/solar_simulation.h"

namespace {

// Acceleration of body 0 when body 1, of the given GM, sits at distance r along a fixed
// direction; body 0 is massless.
double pullAt(double r, double gmOther, double coreRadius) {
    const double dir[3] = {0.48, -0.6, 0.64};  // unit length
    double y[12] = {0.2, 0.1, -0.3};
    for (int k = 0; k < 3; ++k) y[3 + k] = y[k] + r * dir[k];
    double gm[2] = {0, gmOther};
    double dydt[12];
    gravityWithCore(12, y, dydt, gm, coreRadius);
    double along = 0;  // towards body 1
    for (int k = 0; k < 3; ++k) along += dydt[6 + k] * dir[k];
    return along;
}

TEST(Gravity, BodiesAtTheSamePointPullFinitely) {
    double y[12] = {0.3, -0.2, 0.1, 0.3, -0.2, 0.1, 0.01, 0.02, 0.03, -0.01, 0, 0};
    double gm[2] = {1e-3, 2e-3};
    double dydt[12];
    gravityDerivative(12, 0, y, dydt, gm);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(std::isfinite(dydt[i])) << "value " << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dydt[i], y[6 + i]);

    // Without the core the same call gives no number at all.
    gravityWithCore(12, y, dydt, gm, 0);
    EXPECT_TRUE(std::isnan(dydt[6]));
}

TEST(Gravity, PullIsThatOfASmallUniformBallInsideTheCoreAndInverseSquareOutside) {
    const double gm = 2.959122082855911e-4;
    const double core = gravityCoreRadius;
    const double bound = gm / (core * core);
    for (double r : {0.0, 1e-12, 1e-7, 3e-5, 0.5e-4, 0.999e-4, 1e-4, 1.001e-4, 2e-4, 1e-2, 1.0, 30.0}) {
        const double pull = pullAt(r, gm, core);
        const double expected = r < core ? gm * r / (core * core * core) : gm / (r * r);
        // Positions carry rounding of about 1e-17 AU, which shows at the smallest distances.
        EXPECT_NEAR(pull, expected, expected * 1e-9 + bound * 1e-11) << r;
        EXPECT_LE(pull, bound * (1 + 1e-9)) << r;
        if (r >= core) {
            EXPECT_EQ(pull, pullAt(r, gm, 0)) << r;
        }
    }
}

void bareGravity(int n, double, const double* y, double* dydt, const double* params) {
    gravityWithCore(n, y, dydt, params, 0);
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
