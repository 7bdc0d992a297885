#pragma once
// The simulated side of the solar scene: twelve bodies under gravity stepped half a day at a
// time, a ring of their last 300 states, their spins and sizes, and the star field around them.
// Plain data and arithmetic, no drawing.
#include "scenes/solar/body_spin.h"
#include "scenes/solar/rk_integrator.h"
#include "scenes/solar/star_field.h"

// How many stars are drawn at first (the Stars slider moves it).
constexpr double initialStarCount = 2000;

class SolarSimulation {
public:
    // Fields start empty; the set-up calls below fill them (the scene calls them in the order
    // setupBodies, setupIntegrator, setupStars, setupTrails, with its own random draws between).

    // Spins and sizes of every body, then the masses and the initial state.
    void setupBodies();
    // Picks every body's spin and size at random again, as setupBodies does; nothing else changes.
    void pickBodyLooks();
    void setupIntegrator();
    void setupStars();
    // Every ring entry a copy of the initial state, then a trail colour per body.
    void setupTrails();

    // One step of stepSize into the next ring entry, cut into encounterSubsteps equal sub-steps
    // chosen from the current state while bodies pass close (one on ordinary paths); the Sun stays
    // pinned at the origin.
    void advance();
    // The whole-view angle and every body's spin angle advance by their rates.
    void turnSpins();
    // Two steps (one simulated day), then the camera target moves to the mean of the Sun and the
    // four inner planets.
    void advanceDay();

    // The current state: positions of bodies 0 to 11 (x, y, z each), then their velocities.
    double* currentState() const { return trail[trailIndex]; }

    int bodyCount = 0;
    int stateSize = 0;
    double* gm = nullptr;
    double* initialState = nullptr;
    double stepSize = 0;
    RKIntegrator* integrator = nullptr;  // owned
    double elapsedDays = 0;              // simulated time since the start
    int lastSubsteps = 1;                // how many sub-steps the last advance took
    int trailLength = 0;
    double** trail = nullptr;  // [trailLength][stateSize]; the current state is entry trailIndex
    int trailIndex = 0;
    double** trailColours = nullptr;  // [bodyCount][3]
    BodySpin* spins = nullptr;
    double* sizes = nullptr;
    Star* stars = nullptr;  // starTotal of them
    double starCount = 0;   // how many are drawn (see starsToDraw)
    double sceneSpinAngle = 0;
    double sceneSpinSpeed = 0.2;
    double lookAt[3] = {0, 0, 0};

private:
    void pinSun(double* state) const;
};
