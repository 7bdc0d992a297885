#include "scenes/solar/orbital_energy.h"

#include <cmath>

namespace {

double pairPotential(const double* state, const double* gm, int i, int j, double core) {
    const double* pi = state + 3 * i;
    const double* pj = state + 3 * j;
    const double r = std::sqrt((pi[0] - pj[0]) * (pi[0] - pj[0]) + (pi[1] - pj[1]) * (pi[1] - pj[1]) +
                               (pi[2] - pj[2]) * (pi[2] - pj[2]));
    return gm[i] * gm[j] * corePotential(r, core);
}

}  // namespace

double orbitalEnergy(const double* state, const double* gm, int bodies, double coreRadius) {
    double energy = 0;
    for (int i = 1; i < bodies; ++i) {
        const double* v = state + 3 * bodies + 3 * i;
        energy += 0.5 * gm[i] * (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    }
    for (int i = 0; i < bodies; ++i)
        for (int j = i + 1; j < bodies; ++j) energy += pairPotential(state, gm, i, j, coreRadius);
    return energy;
}
