#pragma once
// The fixed starting point of the twelve-body simulation: the Sun, Mercury to Pluto, the Moon and
// one massless body. Lengths in AU, time in days, masses as GM in AU^3/day^2.

const int solarBodyCount = 12;
const int solarStateSize = 6 * solarBodyCount;  // positions (x, y, z each), then velocities
const int sunBody = 0;
const int moonBody = 10;
const int masslessBody = 11;

// The values exactly as stored: gm[12] and state[72].
void fillStoredState(double* gm, double* state);

// Planets and Moon pull ten times harder, Uranus, Neptune and Pluto start at a tenth of their
// distance, and the Moon is lifted 0.3 AU clear of the Earth.
void transformInitialState(double* gm, double* state);

// Stored values followed by the transformations: the state the simulation starts from.
void fillInitialState(double* gm, double* state);
