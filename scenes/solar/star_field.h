#pragma once
// A static field of coloured stars on a shell 10 to 25 AU from the origin, denser towards the
// z = 0 plane; nearer stars are dimmer.

struct Star {
    double x, y, z;
    double r, g, b;
};

const int starTotal = 8004;

// 0.1 at distance 10, 1.1 at distance 25.
double starBrightness(double distance);

// One star from five random draws: distance, polar angle, hemisphere, azimuth, then colour.
Star drawStar();

void fillStarField(Star* stars, int count);

// How many of the total stars a (possibly fractional) count draws: every star j with
// 6j < 6 * count, i.e. the count rounded up, never more than total.
int starsToDraw(double count, int total);
