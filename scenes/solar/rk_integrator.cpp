#include "scenes/solar/rk_integrator.h"

#include <cmath>

#include "base/make_array.h"
#include "model/make_array2.h"

RKIntegrator::RKIntegrator(int n, double h, double* params, DerivativeFunction derivative)
    : n(n),
      a(),
      c(),
      b(),
      params(params),
      k(nullptr),
      sum(nullptr),
      temp(nullptr),
      stageCount(7),
      h(h),
      derivative(derivative) {
    fillTableau();
    MakeArray2(k, 8, n);
    MakeArray1(sum, n);
    MakeArray1(temp, n);
}

// Nodes at the Gauss-Lobatto points (5 -+ sqrt 5) / 10; every row of a sums to its node.
void RKIntegrator::fillTableau() {
    const double s = std::sqrt(5.0);
    c[1] = 0;
    c[2] = (5 - s) / 10;
    c[3] = (5 + s) / 10;
    c[4] = (5 - s) / 10;
    c[5] = (5 + s) / 10;
    c[6] = (5 - s) / 10;
    c[7] = 1;

    a[2][1] = (5 - s) / 10;
    a[3][1] = -s / 10;
    a[3][2] = (5 + 2 * s) / 10;
    a[4][1] = (-15 + 7 * s) / 20;
    a[4][2] = (-1 + s) / 4;
    a[4][3] = (15 - 7 * s) / 10;
    a[5][1] = (5 - s) / 60;
    a[5][2] = 0;
    a[5][3] = 1.0 / 6;
    a[5][4] = (15 + 7 * s) / 60;
    a[6][1] = (5 + s) / 60;
    a[6][2] = 0;
    a[6][3] = (9 - 5 * s) / 12;
    a[6][4] = 1.0 / 6;
    a[6][5] = (-5 + 3 * s) / 10;
    a[7][1] = 1.0 / 6;
    a[7][2] = 0;
    a[7][3] = (-55 + 25 * s) / 12;
    a[7][4] = (-25 - 7 * s) / 12;
    a[7][5] = 5 - 2 * s;
    a[7][6] = (5 + s) / 2;

    b[1] = 1.0 / 12;
    b[2] = 0;
    b[3] = 0;
    b[4] = 0;
    b[5] = 5.0 / 12;
    b[6] = 5.0 / 12;
    b[7] = 1.0 / 12;
}

void RKIntegrator::step(const double* yIn, double* yOut, double* t) {
    derivative(n, *t, yIn, k[1], params);
    for (int stage = 2; stage <= stageCount; ++stage) {
        for (int j = 1; j < stage; ++j)
            for (int i = 0; i < n; ++i) sum[i] += a[stage][j] * k[j][i];
        for (int i = 0; i < n; ++i) {
            temp[i] = yIn[i] + h * sum[i];
            sum[i] = 0;
        }
        derivative(n, *t + c[stage] * h, temp, k[stage], params);
    }
    for (int j = 1; j <= stageCount; ++j)
        for (int i = 0; i < n; ++i) sum[i] += b[j] * k[j][i];
    for (int i = 0; i < n; ++i) {
        yOut[i] = yIn[i] + h * sum[i];
        sum[i] = 0;
    }
    *t += h;
}
