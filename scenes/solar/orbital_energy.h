#pragma once
// The quantity the simulation's motion conserves, to judge how well a run keeps it.
#include "scenes/solar/gravity.h"

// Kinetic energy of bodies 1 onwards (the Sun is held at rest) plus the potential of every pair,
// the Sun's included, with the same core as the simulation's force; each body weighted by its GM.
// Another core gives the energy of a motion under that core (0: the bare inverse-square law).
double orbitalEnergy(const double* state, const double* gm, int bodies, double coreRadius = gravityCoreRadius);
