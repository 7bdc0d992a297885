#include "base/helpers.h"

float randomIn(float a, float b) { return a + static_cast<float>(randomInt()) * (1.0f / 32767.0f) * (b - a); }

double randomIn(double a, double b) { return a + static_cast<double>(randomInt()) * (1.0 / 32767.0) * (b - a); }

void addClamped(int* value, int delta, int lo, int hi) {
    *value += delta;
    if (*value > hi) *value = hi;
    if (*value < lo) *value = lo;
}

void toggleFlag(bool* flag) { *flag = !*flag; }

void clampValue(double* value, double lo, double hi) {
    if (!(*value >= lo))
        *value = lo;
    else if (*value > hi)
        *value = hi;
}
