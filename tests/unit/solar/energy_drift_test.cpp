#include <gtest/gtest.h>

#include <cmath>

#include "scenes/solar/orbital_energy.h"
#include "scenes/solar/solar_simulation.h"

namespace {

// The simulation's own steps over many days: the energy may move once, when the first step
// brings the Sun from where it starts to the origin, and otherwise stays put. A fixed half-day
// step lost 17% of it by day 200,000 as planets passed close to each other and to the Sun.
#if defined(__SANITIZE_ADDRESS__)
const long runDays = 20000;  // the sanitizers make every step several times slower
#else
const long runDays = 200000;
#endif

TEST(SolarEnergy, StaysWithinOnePercentOverALongRun) {
    SolarSimulation sim;
    sim.setupBodies();
    sim.setupIntegrator();
    sim.setupTrails();
    auto energy = [&sim] { return orbitalEnergy(sim.currentState(), sim.gm, sim.bodyCount); };
    const double start = energy();
    sim.advance();
    const double pinned = energy();
    EXPECT_LT(std::fabs(pinned / start - 1), 3e-3) << "the first step";

    const int checks = 10;
    for (int check = 1; check <= checks; ++check) {
        const long untilDay = runDays * check / checks;
        while (sim.elapsedDays < untilDay) sim.advance();
        const double e = energy();
        ASSERT_TRUE(std::isfinite(e)) << "day " << untilDay;
        EXPECT_LT(std::fabs(e / start - 1), 0.01) << "day " << untilDay;
        // Beyond that first jump it hardly moves: a fixed half-day step with the Sun held by the
        // force lost 3e-4 of it in 100,000 days.
        EXPECT_LT(std::fabs(e / pinned - 1), 1e-5) << "day " << untilDay;
    }
    EXPECT_EQ(sim.elapsedDays, runDays);
}

}  // namespace
