#pragma once
// Newtonian gravity between the bodies of a state vector: n / 6 bodies, positions (x, y, z each)
// in the first half, velocities in the second, and params[i] the GM of body i.
//
// Inside a core radius a body pulls like a uniform ball of that radius (the pull falls linearly to
// zero at its centre), so the force stays finite for any two positions, even equal ones. Beyond
// the core the force is exactly the inverse-square law.

// Between any two bodies: well below the closest approach of any two planets on their ordinary
// paths (AU).
const double gravityCoreRadius = 1e-4;

// The Sun's own core: the smallest size the Sun is drawn at (AU), so a planet feels the softened
// pull only while it is drawn inside the Sun, whatever size the Sun has. Ordinary paths stay well
// outside it: Mercury's at 0.24 to 0.47 AU, and Uranus and Neptune, which start at a tenth of
// their distance and so fall in on long narrow orbits, come no closer than about 0.1 AU.
const double sunCoreRadius = 0.04;

// The right-hand side used by the simulation (t is not used): body 0, the Sun, is held at rest
// (its rates are zero) and pulls every other body with the core sunCoreRadius; every other pair
// pulls both ways with the core gravityCoreRadius.
void gravityDerivative(int n, double t, const double* y, double* dydt, const double* params);

// The same with any two core radii; 0 gives the bare inverse-square law.
void fixedSunGravity(int n, const double* y, double* dydt, const double* params, double sunCore, double pairCore);

// Every pair pulls both ways, the Sun included, all with one core radius.
void gravityWithCore(int n, const double* y, double* dydt, const double* params, double coreRadius);

// The pull per unit GM between two bodies d apart (|d|^2 = r2) is d times this factor.
double corePullFactor(double r2, double coreRadius);

// The potential per unit GM of the pair: -1 / r outside the core, that of a uniform ball inside.
double corePotential(double r, double coreRadius);
