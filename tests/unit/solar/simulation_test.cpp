#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/helpers.h"
#include "scenes/solar/solar_simulation.h"
#include "scenes/solar/solar_state.h"
#include "scenes/solar/trail_ring.h"

namespace {

void setUp(SolarSimulation* sim) {
    sim->setupBodies();
    sim->setupIntegrator();
    sim->setupStars();
    sim->setupTrails();
}

std::vector<double> current(const SolarSimulation& sim) {
    return std::vector<double>(sim.currentState(), sim.currentState() + sim.stateSize);
}

TEST(SolarSimulation, SunStaysPinnedAtTheOriginAfterEveryStep) {
    SolarSimulation sim;
    setUp(&sim);
    ASSERT_NE(sim.initialState[0], 0);  // it does not start there
    for (int step = 1; step <= 1000; ++step) {
        sim.advance();
        const double* y = sim.currentState();
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(y[k], 0) << "step " << step;
            ASSERT_EQ(y[36 + k], 0) << "step " << step;
        }
    }
    EXPECT_NE(sim.currentState()[3], sim.initialState[3]);  // while the others move
}

TEST(SolarSimulation, MasslessBodyChangesNobodysMotion) {
    // The massless body moved elsewhere, or put right on the Earth or on the Sun.
    for (int host : {-1, 3, 0}) {
        SolarSimulation plain, moved;
        setUp(&plain);
        moved.setupBodies();
        double* body = moved.initialState + 3 * masslessBody;
        for (int k = 0; k < 3; ++k) {
            body[k] = host < 0 ? body[k] + 0.7 : moved.initialState[3 * host + k];
            body[36 + k] = -body[36 + k];
        }
        moved.setupIntegrator();
        moved.setupTrails();
        for (int step = 0; step < 400; ++step) {
            plain.advance();
            moved.advance();
        }
        const double* a = plain.currentState();
        const double* b = moved.currentState();
        EXPECT_NE(a[3 * masslessBody], b[3 * masslessBody]);
        for (int i = 0; i < 36; ++i) {
            if (i / 3 == masslessBody) continue;
            ASSERT_EQ(a[i], b[i]) << "host " << host << " position value " << i;
            ASSERT_EQ(a[36 + i], b[36 + i]) << "host " << host << " velocity value " << i;
        }
    }
}

TEST(SolarSimulation, RingHoldsTheLast300StatesNewestAtTrailIndex) {
    SolarSimulation sim;
    setUp(&sim);
    std::vector<std::vector<double>> history{current(sim)};
    for (int steps : {1, 299, 300, 301, 457}) {
        while (static_cast<int>(history.size()) <= steps) {
            sim.advance();
            history.push_back(current(sim));
        }
        EXPECT_EQ(sim.trailIndex, steps % 300);
        for (int age = 0; age < 300; ++age) {
            const double* entry = sim.trail[trailEntryByAge(sim.trailIndex, age, sim.trailLength)];
            const std::vector<double>& expected = history[age <= steps ? steps - age : 0];
            ASSERT_EQ(std::vector<double>(entry, entry + sim.stateSize), expected)
                << "after " << steps << " steps, age " << age;
        }
        if (steps >= 299) {
            const double* oldest = sim.trail[(sim.trailIndex + 1) % 300];
            EXPECT_EQ(std::vector<double>(oldest, oldest + sim.stateSize), history[steps - 299]);
        }
    }
}

TEST(SolarSimulation, AMillionStepsLeaveEveryPositionFinite) {
    SolarSimulation sim;
    setUp(&sim);
    long firstBad = -1;
    for (long step = 1; step <= 1000000 && firstBad < 0; ++step) {
        sim.advance();
        for (int i = 0; i < sim.stateSize; ++i)
            if (!std::isfinite(sim.currentState()[i])) firstBad = step;
    }
    EXPECT_EQ(firstBad, -1);
    EXPECT_DOUBLE_EQ(sim.elapsedDays, 500000);
}

TEST(SolarSimulation, OneDayIsTwoStepsAndTheCameraFollowsTheInnerBodies) {
    SolarSimulation sim;
    setUp(&sim);
    sim.advanceDay();
    EXPECT_EQ(sim.trailIndex, 2);
    EXPECT_DOUBLE_EQ(sim.elapsedDays, 1);
    for (int k = 0; k < 3; ++k) {
        double total = 0;
        for (int i = 0; i <= 4; ++i) total += sim.currentState()[3 * i + k];
        EXPECT_NEAR(sim.lookAt[k], total / 5, 1e-15);
    }
}

TEST(SolarSimulation, AnglesWrapOnceAboveAFullTurn) {
    struct Case {
        double angle, delta, expected;
    } cases[] = {
        {0, 0.2, 0.2}, {359.5, 0.5, 360}, {360, 0.5, 0.5}, {359.75, 0.5, 0.25}, {1000, 0, 640},
    };
    for (const Case& c : cases) {
        double angle = c.angle;
        turnAngle(&angle, c.delta);
        EXPECT_EQ(angle, c.expected) << c.angle << " + " << c.delta;
    }

    SolarSimulation sim;
    setUp(&sim);
    sim.sceneSpinSpeed = 0.5;
    for (int pass = 0; pass < 720; ++pass) sim.turnSpins();
    EXPECT_EQ(sim.sceneSpinAngle, 360);
    sim.turnSpins();
    EXPECT_EQ(sim.sceneSpinAngle, 0.5);
}

TEST(SolarSimulation, BodyLooksAndTrailColoursStayInTheirRanges) {
    seedRandom(7);
    SolarSimulation sim;
    setUp(&sim);
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < sim.bodyCount; ++i) {
            const BodySpin& s = sim.spins[i];
            EXPECT_TRUE(s.spinAngle >= 0 && s.spinAngle <= 360);
            EXPECT_TRUE(s.spinRate >= 0 && s.spinRate <= 4);
            for (double a : s.spinAxis) EXPECT_TRUE(a >= -1 && a <= 1);
            EXPECT_TRUE(sim.sizes[i] >= 0.04 && sim.sizes[i] <= 0.15);
        }
        sim.pickBodyLooks();
    }
    for (int i = 0; i < sim.bodyCount; ++i) {
        const double* c = sim.trailColours[i];
        EXPECT_TRUE(c[0] >= 0.5 && c[0] <= 1 && c[1] >= 0.6 && c[1] <= 1 && c[2] >= 0.5 && c[2] <= 1);
    }
}

}  // namespace
