#pragma once
// The viewer's motion, advanced once per idle pass: the turning angle and the swinging
// morph, truncation and net amounts.

// One full turn of an amount's phase, in radians.
constexpr double fullTurn = 6.28318530718;

// angle + speed (degrees), less 360 once when that passes 360; exactly 360 stays.
double turnAngle(double angle, double speed);

// The phase advances by step and is reduced by a full turn once when it passes one; the
// amount then swings as (sin(phase) + 1) / 2, between 0 and 1.
void swingAmount(double& phase, double step, double& amount);
