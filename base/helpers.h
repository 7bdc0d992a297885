#pragma once
// Small numeric helpers shared by the scenes, the renderer and the sliders.

// The program's random source: integers 0..32767 inclusive (the C library's rand() reaches far
// higher here, so every random choice goes through this instead).
int randomInt();
void seedRandom(unsigned seed);

// Where the random sequence stands: a set-up that is put off until later draws from its own
// seed between saveRandom and restoreRandom, and the sequence goes on as if it had not run.
struct RandomState {
    unsigned ring[32];
    unsigned next;
};
RandomState saveRandom();
void restoreRandom(const RandomState& state);

// a + randomInt() * (1/32767) * (b - a): both ends possible.
float randomIn(float a, float b);
double randomIn(double a, double b);

// value += delta, then clamped to hi, then to lo.
void addClamped(int* value, int delta, int lo, int hi);

void toggleFlag(bool* flag);

// A value that is not at least lo (NaN included) becomes lo; above hi it becomes hi.
void clampValue(double* value, double lo, double hi);
