#pragma once
// A ring of the last states of the simulation: entry index is the newest, index + 1 the oldest.

// Allocates length entries of stateSize doubles, each a copy of state.
void makeTrailRing(double**& trail, int length, const double* state, int stateSize);

// The entry after index, which the next state overwrites; also the oldest entry.
int trailNext(int index, int length);

// The entry written age steps before the newest one (age 0 is index itself).
int trailEntryByAge(int index, int age, int length);
