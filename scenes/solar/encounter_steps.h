#pragma once
// How finely to cut one step of the simulation while two bodies pass close to each other.

// At most this many sub-steps per step, so a step costs a bounded amount whatever happens.
const int maxEncounterSubsteps = 64;

// A sub-step is at most this fraction of the shortest time scale of any pair.
const double encounterStepFraction = 1.0 / 16;

// The shortest time scale over the pairs of bodies that have mass (a massless body never sets it,
// so it cannot change anybody else's motion): for a pair at distance r, taken as no less than
// gravityCoreRadius, with relative speed v, the shorter of sqrt(r^3 / GM) and r / v, GM the
// pair's sum.
double shortestPairTime(const double* state, const double* gm, int bodies);

// The number of equal sub-steps, a power of two up to maxEncounterSubsteps, that cut a step of
// size step so that each lasts at most encounterStepFraction of the shortest pair time of state.
// It is 1 while no two bodies pass close; Mercury's ordinary orbit never needs more.
int encounterSubsteps(const double* state, const double* gm, int bodies, double step);
