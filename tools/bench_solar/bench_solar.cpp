// See CMakeLists.txt for what it prints.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "scenes/solar/gravity.h"
#include "scenes/solar/orbital_energy.h"
#include "scenes/solar/solar_simulation.h"
#include "scenes/solar/solar_state.h"
#include "scenes/solar/trail_ring.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The earlier force: every pair pulls both ways, the Sun included, with a core of 1e-4 AU.
const double earlierCoreRadius = 1e-4;

void mutualGravity(int n, double, const double* y, double* dydt, const double* params) {
    gravityWithCore(n, y, dydt, params, earlierCoreRadius);
}

struct Stepping {
    const char* name;
    bool earlier;
    double coreRadius;  // the core the energy of its motion is taken with
};

const Stepping earlierStepping{"before", true, earlierCoreRadius};
const Stepping currentStepping{"after", false, gravityCoreRadius};

void setUp(SolarSimulation* sim, const Stepping& how) {
    sim->setupBodies();
    sim->setupIntegrator();
    sim->setupTrails();
    if (how.earlier) sim->integrator->derivative = mutualGravity;
}

// The earlier step: a fixed half day under the mutual force, then the Sun back to the origin.
void earlierAdvance(SolarSimulation* sim) {
    const int next = trailNext(sim->trailIndex, sim->trailLength);
    sim->integrator->step(sim->trail[sim->trailIndex], sim->trail[next], &sim->elapsedDays);
    for (int k = 0; k < 3; ++k) sim->trail[next][k] = sim->trail[next][sim->stateSize / 2 + k] = 0;
    sim->trailIndex = next;
}

void advance(SolarSimulation* sim, const Stepping& how) {
    if (how.earlier)
        earlierAdvance(sim);
    else
        sim->advance();
}

double energyOf(const SolarSimulation& sim, const Stepping& how) {
    return orbitalEnergy(sim.currentState(), sim.gm, sim.bodyCount, how.coreRadius);
}

double sunDistance(const double* state, int body) {
    return std::hypot(state[3 * body], state[3 * body + 1], state[3 * body + 2]);
}

void longRun(const Stepping& how, long days) {
    SolarSimulation sim;
    setUp(&sim, how);
    const double start = energyOf(sim, how);
    advance(&sim, how);
    const double afterFirst = energyOf(sim, how);
    std::printf("%s: energy at the start %.10e, after the first step %.10e (jump %.3e)\n", how.name, start, afterFirst,
                (afterFirst - start) / std::fabs(start));
    const long marks[] = {2000, 100000, 200000, 500000, 1000000, 2000000};
    double closest[5] = {HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
    long substeps = sim.lastSubsteps, mostSubsteps = sim.lastSubsteps, steps = 1;
    const Clock::time_point began = Clock::now();
    for (long day2 = 2; day2 <= 2 * days; ++day2) {
        advance(&sim, how);
        ++steps;
        substeps += sim.lastSubsteps;
        mostSubsteps = std::max<long>(mostSubsteps, sim.lastSubsteps);
        if (day2 > days)
            for (int b = 1; b <= 4; ++b) closest[b] = std::min(closest[b], sunDistance(sim.currentState(), b));
        if (day2 % 2 == 0 && std::find(std::begin(marks), std::end(marks), day2 / 2) != std::end(marks)) {
            const double e = energyOf(sim, how);
            std::printf("  day %8ld: drift from the start %+.3e, from after the first step %+.3e; Mercury..Mars at",
                        day2 / 2, (e - start) / std::fabs(start), (e - afterFirst) / std::fabs(afterFirst));
            for (int b = 1; b <= 4; ++b) std::printf(" %.3f", sunDistance(sim.currentState(), b));
            std::printf(" AU; sub-steps so far %.3f a step\n", static_cast<double>(substeps) / steps);
        }
    }
    std::printf("  closest to the Sun over days %ld to %ld:", days / 2, days);
    for (int b = 1; b <= 4; ++b) std::printf(" %.4f", closest[b]);
    std::printf(" AU\n  sub-steps per step: mean %.3f, most %ld; %.2f s for the run\n",
                static_cast<double>(substeps) / steps, mostSubsteps, seconds(began));
}

// Idle passes of both steppings, interleaved in rounds from the start state; the median
// nanoseconds per pass of each.
void idleCost(int rounds, int passes) {
    std::vector<double> times[2];
    for (int round = 0; round < rounds; ++round)
        for (int which = 0; which < 2; ++which) {
            const Stepping& how = which == 0 ? earlierStepping : currentStepping;
            SolarSimulation sim;
            setUp(&sim, how);
            const Clock::time_point began = Clock::now();
            for (int pass = 0; pass < passes; ++pass) {
                advance(&sim, how);
                advance(&sim, how);
            }
            times[which].push_back(seconds(began) * 1e9 / passes);
        }
    for (int which = 0; which < 2; ++which) {
        std::sort(times[which].begin(), times[which].end());
        std::printf("idle pass (two steps), %s: median %.0f ns over %d rounds of %d passes\n",
                    which == 0 ? earlierStepping.name : currentStepping.name, times[which][rounds / 2], rounds, passes);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long days = argc > 1 ? std::atol(argv[1]) : 1000000;
    idleCost(9, 20000);
    if (!std::getenv("ZV_AFTER_ONLY")) longRun(earlierStepping, days);
    longRun(currentStepping, days);
    return 0;
}
