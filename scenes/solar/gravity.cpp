#include "scenes/solar/gravity.h"

#include <cmath>

namespace {

// Positions move with the velocities; the accelerations start at zero.
void startRates(int m, const double* y, double* dydt) {
    for (int j = 0; j < m; ++j) {
        dydt[j] = y[m + j];
        dydt[m + j] = 0;
    }
}

// Bodies first to last - 1 pull each other in pairs.
void addMutualPulls(int m, int first, int last, const double* y, double* dydt, const double* params, double core) {
    for (int i = first; i < last; ++i) {
        const double* pi = y + 3 * i;
        for (int j = i + 1; j < last; ++j) {
            const double* pj = y + 3 * j;
            const double d[3] = {pi[0] - pj[0], pi[1] - pj[1], pi[2] - pj[2]};
            const double factor = corePullFactor(d[0] * d[0] + d[1] * d[1] + d[2] * d[2], core);
            const double pullOnI = params[j] * factor;
            const double pullOnJ = params[i] * factor;
            for (int k = 0; k < 3; ++k) {
                dydt[m + 3 * i + k] -= pullOnI * d[k];
                dydt[m + 3 * j + k] += pullOnJ * d[k];
            }
        }
    }
}

}  // namespace

double corePullFactor(double r2, double coreRadius) {
    const double core2 = coreRadius * coreRadius;
    if (r2 >= core2) return 1 / std::sqrt(r2 * r2 * r2);
    const double u2 = r2 / core2;
    return (35 - 42 * u2 + 15 * u2 * u2) / (8 * core2 * coreRadius);
}

double corePotential(double r, double coreRadius) {
    if (r >= coreRadius) return -1 / r;
    const double u2 = r * r / (coreRadius * coreRadius);
    return (35 * u2 - 21 * u2 * u2 + 5 * u2 * u2 * u2 - 35) / (16 * coreRadius);
}

void gravityDerivative(int n, double /*t*/, const double* y, double* dydt, const double* params) {
    fixedSunGravity(n, y, dydt, params, gravityCoreRadius);
}

void fixedSunGravity(int n, const double* y, double* dydt, const double* params, double coreRadius) {
    const int m = n / 2;
    const int bodies = m / 3;
    startRates(m, y, dydt);
    for (int k = 0; k < 3; ++k) dydt[k] = 0;
    for (int j = 1; j < bodies; ++j) {
        const double* p = y + 3 * j;
        const double d[3] = {y[0] - p[0], y[1] - p[1], y[2] - p[2]};
        const double pull = params[0] * corePullFactor(d[0] * d[0] + d[1] * d[1] + d[2] * d[2], coreRadius);
        for (int k = 0; k < 3; ++k) dydt[m + 3 * j + k] += pull * d[k];
    }
    addMutualPulls(m, 1, bodies, y, dydt, params, coreRadius);
}

void gravityWithCore(int n, const double* y, double* dydt, const double* params, double coreRadius) {
    const int m = n / 2;
    startRates(m, y, dydt);
    addMutualPulls(m, 0, m / 3, y, dydt, params, coreRadius);
}
