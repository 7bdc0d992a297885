#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/solar/encounter_steps.h"
#include "scenes/solar/solar_simulation.h"
#include "scenes/solar/solar_state.h"

namespace {

// The start state with one body moved next to another: at distance gap along x, with the
// other's velocity plus relative speed along y.
struct Placement {
    const char* what;
    int body, next;
    double gap, speed;
    int substeps;
};

TEST(EncounterSteps, CutAStepOnlyWhileBodiesWithMassPassClose) {
    const double sunSpeed = 0.18;  // the most a body falling from afar has inside the Sun's core
    const Placement cases[] = {
        {"ordinary paths", -1, 0, 0, 0, 1},
        {"the Moon 0.3 AU from the Earth", moonBody, 3, 0.3, 0.017, 1},
        {"Mercury 0.3 AU from the Sun as fast as at its perihelion", 1, sunBody, 0.3, 0.035, 1},
        {"the Moon 0.05 AU from the Earth", moonBody, 3, 0.05, 0.017, 4},
        {"Mercury a millionth of an AU from the Sun's centre", 1, sunBody, 1e-6, 0.05, 32},
        {"Venus through Mars at 0.4 AU a day", 2, 4, 0, 0.4, maxEncounterSubsteps},
        {"the massless body on the Earth", masslessBody, 3, 0, 0.02, 1},
        {"the massless body through the Sun", masslessBody, sunBody, 0, sunSpeed, 1},
    };
    for (const Placement& c : cases) {
        double gm[solarBodyCount], y[solarStateSize];
        fillInitialState(gm, y);
        for (int k = 0; k < 3; ++k) y[3 * sunBody + k] = y[36 + 3 * sunBody + k] = 0;  // as after a step
        if (c.body >= 0) {
            for (int k = 0; k < 3; ++k) {
                y[3 * c.body + k] = y[3 * c.next + k] + (k == 0 ? c.gap : 0);
                y[36 + 3 * c.body + k] = y[36 + 3 * c.next + k] + (k == 1 ? c.speed : 0);
            }
        }
        EXPECT_EQ(encounterSubsteps(y, gm, solarBodyCount, 0.5), c.substeps) << c.what;
    }
}

TEST(EncounterSteps, SubStepsAddUpToTheHalfDayOfOneRingEntry) {
    SolarSimulation sim;
    sim.setupBodies();
    // Mercury falls straight at the Sun from 0.2 AU.
    for (int k = 0; k < 3; ++k) sim.initialState[36 + 3 + k] = 0;
    sim.initialState[3] = 0.2;
    sim.initialState[4] = sim.initialState[5] = 0;
    sim.setupIntegrator();
    sim.setupTrails();
    int most = 1;
    for (int step = 1; step <= 200; ++step) {
        sim.advance();
        most = std::max(most, sim.lastSubsteps);
        ASSERT_EQ(sim.trailIndex, step);
        ASSERT_EQ(sim.elapsedDays, 0.5 * step);
        ASSERT_EQ(sim.integrator->h, sim.stepSize);
    }
    EXPECT_GE(most, 16);
    EXPECT_LE(most, maxEncounterSubsteps);
}

}  // namespace
