#include "scenes/solar/encounter_steps.h"

#include <algorithm>
#include <cmath>

#include "scenes/solar/gravity.h"
#include "scenes/solar/solar_state.h"

namespace {

double pairTime(const double* state, const double* gm, int bodies, int i, int j) {
    const double* pi = state + 3 * i;
    const double* pj = state + 3 * j;
    const double* vi = state + 3 * bodies + 3 * i;
    const double* vj = state + 3 * bodies + 3 * j;
    double r2 = 0, v2 = 0;
    for (int k = 0; k < 3; ++k) {
        r2 += (pi[k] - pj[k]) * (pi[k] - pj[k]);
        v2 += (vi[k] - vj[k]) * (vi[k] - vj[k]);
    }
    const double core = i == sunBody ? sunCoreRadius : gravityCoreRadius;
    const double r = std::max(std::sqrt(r2), core);
    const double fall = std::sqrt(r * r * r / (gm[i] + gm[j]));
    return v2 > 0 ? std::min(fall, r / std::sqrt(v2)) : fall;
}

}  // namespace

double shortestPairTime(const double* state, const double* gm, int bodies) {
    double shortest = HUGE_VAL;
    for (int i = 0; i < bodies; ++i) {
        if (gm[i] == 0) continue;
        for (int j = i + 1; j < bodies; ++j)
            if (gm[j] != 0) shortest = std::min(shortest, pairTime(state, gm, bodies, i, j));
    }
    return shortest;
}

int encounterSubsteps(const double* state, const double* gm, int bodies, double step) {
    const double longest = encounterStepFraction * shortestPairTime(state, gm, bodies);
    int count = 1;
    while (count < maxEncounterSubsteps && step / count > longest) count *= 2;
    return count;
}
