#pragma once
// Newtonian gravity between the bodies of a state vector: n / 6 bodies, positions (x, y, z each)
// in the first half, velocities in the second, and params[i] the GM of body i.
//
// Inside a small core radius each body pulls like a uniform ball of that radius (the pull falls
// linearly to zero at its centre), so the force stays finite for any two positions, even equal
// ones. Beyond the core the force is exactly the inverse-square law.

// Well below the closest approach of any two bodies on their ordinary paths (AU).
const double gravityCoreRadius = 1e-4;

// The right-hand side used by the simulation (t is not used).
void gravityDerivative(int n, double t, const double* y, double* dydt, const double* params);

// The same with any core radius; 0 gives the bare inverse-square law.
void gravityWithCore(int n, const double* y, double* dydt, const double* params, double coreRadius);
