#pragma once
// Newtonian gravity between the bodies of a state vector: n / 6 bodies, positions (x, y, z each)
// in the first half, velocities in the second, and params[i] the GM of body i.
//
// Inside a core radius R the pull is softened to GM / R^2 times (35u - 42u^3 + 15u^5) / 8, u = r / R:
// it falls to zero at the centre and is at most 1.64 GM / R^2, so the force stays finite for any two
// positions, even equal ones. Beyond the core the force is exactly the inverse-square law, and at
// its edge the two meet with equal value, slope and curvature, so a step across the edge keeps
// most of the integrator's accuracy.

// The core of every pair (AU): the smallest size a body is drawn at, so a pull is softened only
// while two bodies are drawn overlapping, whatever their sizes. Ordinary paths keep well clear of
// it: Mercury comes no closer to the Sun than about 0.24 AU, Uranus and Neptune (which start at a
// tenth of their distance and so fall in on long narrow orbits) about 0.1 AU, and the Moon starts
// 0.3 AU from the Earth.
const double gravityCoreRadius = 0.04;

// The right-hand side used by the simulation (t is not used): body 0, the Sun, is held at rest
// (its rates are zero) while it pulls every other body; every other pair pulls both ways.
void gravityDerivative(int n, double t, const double* y, double* dydt, const double* params);

// The same with any core radius; 0 gives the bare inverse-square law.
void fixedSunGravity(int n, const double* y, double* dydt, const double* params, double coreRadius);

// Every pair pulls both ways, the Sun included.
void gravityWithCore(int n, const double* y, double* dydt, const double* params, double coreRadius);

// The pull per unit GM between two bodies d apart (|d|^2 = r2) is d times this factor.
double corePullFactor(double r2, double coreRadius);

// The potential per unit GM of the pair: -1 / r outside the core, the integral of the softened
// pull inside.
double corePotential(double r, double coreRadius);
