#include "scenes/solar/encounter_steps.h"

#include <algorithm>
#include <cmath>

#include "scenes/solar/gravity.h"

namespace {

// The fourth power of the pair's time scale, which needs no square root.
double pairTime4(const double* state, const double* gm, int bodies, int i, int j) {
    const double* pi = state + 3 * i;
    const double* pj = state + 3 * j;
    const double* vi = state + 3 * bodies + 3 * i;
    const double* vj = state + 3 * bodies + 3 * j;
    double r2 = 0, v2 = 0;
    for (int k = 0; k < 3; ++k) {
        r2 += (pi[k] - pj[k]) * (pi[k] - pj[k]);
        v2 += (vi[k] - vj[k]) * (vi[k] - vj[k]);
    }
    r2 = std::max(r2, gravityCoreRadius * gravityCoreRadius);
    const double pairGm = gm[i] + gm[j];
    const double fall4 = r2 * r2 * r2 / (pairGm * pairGm);
    return v2 > 0 ? std::min(fall4, r2 * r2 / (v2 * v2)) : fall4;
}

}  // namespace

double shortestPairTime(const double* state, const double* gm, int bodies) {
    double shortest4 = HUGE_VAL;
    for (int i = 0; i < bodies; ++i) {
        if (gm[i] == 0) continue;
        for (int j = i + 1; j < bodies; ++j)
            if (gm[j] != 0) shortest4 = std::min(shortest4, pairTime4(state, gm, bodies, i, j));
    }
    return std::sqrt(std::sqrt(shortest4));
}

int encounterSubsteps(const double* state, const double* gm, int bodies, double step) {
    const double longest = encounterStepFraction * shortestPairTime(state, gm, bodies);
    int count = 1;
    while (count < maxEncounterSubsteps && step / count > longest) count *= 2;
    return count;
}
