#pragma once
// Each body's own turn about its own axis, and the angle rule shared with the whole-view turn.

struct BodySpin {
    double spinAngle;    // degrees, 0 to 360
    double spinRate;     // degrees per idle pass
    double spinAxis[3];  // not normalised
};

// Picks at random, in this order, the angle (0..360), the rate (0..4), the three axis components (-1..1)
// and the drawn size (0.04..0.15).
void pickBodyLook(BodySpin* spin, double* size);

// angle += delta; above 360 it drops by 360 once (exactly 360 stays).
void turnAngle(double* angle, double delta);
