#include "scenes/solar/trail_ring.h"

#include "model/make_array2.h"

void makeTrailRing(double**& trail, int length, const double* state, int stateSize) {
    MakeArray2(trail, length, stateSize);
    for (int e = 0; e < length; ++e)
        for (int i = 0; i < stateSize; ++i) trail[e][i] = state[i];
}

int trailNext(int index, int length) { return (index + 1) % length; }

int trailEntryByAge(int index, int age, int length) { return ((index - age) % length + length) % length; }
