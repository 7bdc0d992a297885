#include "scenes/solar/solar_simulation.h"

#include "base/helpers.h"
#include "base/make_array.h"
#include "model/make_array2.h"
#include "scenes/solar/encounter_steps.h"
#include "scenes/solar/gravity.h"
#include "scenes/solar/solar_state.h"
#include "scenes/solar/trail_ring.h"

void SolarSimulation::setupBodies() {
    bodyCount = solarBodyCount;
    stateSize = solarStateSize;
    stepSize = 0.5;
    MakeArray1(spins, bodyCount);
    MakeArray1(sizes, bodyCount);
    pickBodyLooks();
    MakeArray1(gm, bodyCount);
    MakeArray1(initialState, stateSize);
    fillInitialState(gm, initialState);
}

void SolarSimulation::pickBodyLooks() {
    for (int i = 0; i < bodyCount; ++i) pickBodyLook(&spins[i], &sizes[i]);
}

void SolarSimulation::setupIntegrator() { integrator = new RKIntegrator(stateSize, stepSize, gm, gravityDerivative); }

void SolarSimulation::setupStars() {
    starCount = initialStarCount;
    MakeArray1(stars, starTotal);
    fillStarField(stars, starTotal);
}

void SolarSimulation::setupTrails() {
    trailLength = 300;
    trailIndex = 0;
    makeTrailRing(trail, trailLength, initialState, stateSize);
    MakeArray2(trailColours, bodyCount, 3);
    for (int i = 0; i < bodyCount; ++i) {
        trailColours[i][0] = randomIn(0.5, 1.0);
        trailColours[i][1] = randomIn(0.6, 1.0);
        trailColours[i][2] = randomIn(0.5, 1.0);
    }
}

void SolarSimulation::advance() {
    const int next = trailNext(trailIndex, trailLength);
    lastSubsteps = encounterSubsteps(trail[trailIndex], gm, bodyCount, stepSize);
    integrator->h = stepSize / lastSubsteps;
    integrator->step(trail[trailIndex], trail[next], &elapsedDays);
    for (int s = 1; s < lastSubsteps; ++s) integrator->step(trail[next], trail[next], &elapsedDays);
    integrator->h = stepSize;
    pinSun(trail[next]);
    trailIndex = next;
}

// The force never moves the Sun; this also brings it from where it starts to the origin.
void SolarSimulation::pinSun(double* state) const {
    const int half = stateSize / 2;
    for (int k = 0; k < 3; ++k) {
        state[3 * sunBody + k] = 0;
        state[half + 3 * sunBody + k] = 0;
    }
}

void SolarSimulation::turnSpins() {
    turnAngle(&sceneSpinAngle, sceneSpinSpeed);
    for (int i = 0; i < bodyCount; ++i) turnAngle(&spins[i].spinAngle, spins[i].spinRate);
}

void SolarSimulation::advanceDay() {
    advance();
    advance();
    const double* state = currentState();
    for (int k = 0; k < 3; ++k) {
        double total = 0;
        for (int i = 0; i <= 4; ++i) total += state[3 * i + k];
        lookAt[k] = total / 5;
    }
}
