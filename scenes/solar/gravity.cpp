#include "scenes/solar/gravity.h"

#include <cmath>

void gravityDerivative(int n, double /*t*/, const double* y, double* dydt, const double* params) {
    gravityWithCore(n, y, dydt, params, gravityCoreRadius);
}

void gravityWithCore(int n, const double* y, double* dydt, const double* params, double coreRadius) {
    const int m = n / 2;
    const int bodies = m / 3;
    const double core2 = coreRadius * coreRadius;
    for (int j = 0; j < m; ++j) {
        dydt[j] = y[m + j];
        dydt[m + j] = 0;
    }
    for (int i = 0; i < bodies; ++i) {
        const double* pi = y + 3 * i;
        for (int j = i + 1; j < bodies; ++j) {
            const double* pj = y + 3 * j;
            const double d[3] = {pi[0] - pj[0], pi[1] - pj[1], pi[2] - pj[2]};
            double r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
            if (r2 < core2) r2 = core2;
            const double inverseR3 = 1 / std::sqrt(r2 * r2 * r2);
            const double pullOnI = params[j] * inverseR3;
            const double pullOnJ = params[i] * inverseR3;
            for (int k = 0; k < 3; ++k) {
                dydt[m + 3 * i + k] -= pullOnI * d[k];
                dydt[m + 3 * j + k] += pullOnJ * d[k];
            }
        }
    }
}
