#include "scenes/solar/body_spin.h"

#include "base/helpers.h"

void pickBodyLook(BodySpin* spin, double* size) {
    spin->spinAngle = randomIn(0.0, 360.0);
    spin->spinRate = randomIn(0.0, 4.0);
    for (int k = 0; k < 3; ++k) spin->spinAxis[k] = randomIn(-1.0, 1.0);
    *size = randomIn(0.04, 0.15);
}

void turnAngle(double* angle, double delta) {
    *angle += delta;
    if (*angle > 360) *angle -= 360;
}
