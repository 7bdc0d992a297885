#include "scenes/solar/star_field.h"

#include <cmath>

#include "base/helpers.h"

double starBrightness(double distance) { return (distance - 10) * 0.06666666666666667 + 0.1; }

Star drawStar() {
    const double r = randomIn(10.0, 25.0);
    const double u = randomIn(0.0, 1.0);
    double theta = std::sqrt(u) * 1.570796326795;
    if (randomInt() % 2 == 0) theta = 3.141592654 - theta;
    const double phi = randomIn(0.0, 6.28318530718);
    Star star;
    star.x = r * std::sin(theta) * std::cos(phi);
    star.y = r * std::sin(theta) * std::sin(phi);
    star.z = r * std::cos(theta);
    const double k = starBrightness(r);
    star.r = k * randomIn(0.5, 0.9);
    star.g = k * randomIn(0.5, 0.7);
    star.b = k * randomIn(0.5, 1.0);
    return star;
}

void fillStarField(Star* stars, int count) {
    for (int j = 0; j < count; ++j) stars[j] = drawStar();
}

int starsToDraw(double count, int total) {
    int drawn = 0;
    while (drawn < total && 6.0 * drawn < 6.0 * count) ++drawn;
    return drawn;
}
