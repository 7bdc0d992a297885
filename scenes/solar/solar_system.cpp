#include "scenes/solar/solar_system.h"

#include <GL/glut.h>

#include <ctime>

#include "shell/app_state.h"
#include "shell/helpers.h"

SolarSystem::SolarSystem(AppState* app, PolyCatalogue* catalogue) : app(app), catalogue(catalogue) {
    seedRandom(static_cast<unsigned>(std::time(nullptr)));
    setupBodies();
    setupIntegrator();
    setupStars();
    setupTrails();
}

SolarSystem::~SolarSystem() = default;

void SolarSystem::display3D() {}
void SolarSystem::display2D() {}
void SolarSystem::keyDown() {}
void SolarSystem::keyUp() {}
void SolarSystem::mouseButton() {}
void SolarSystem::mouseMotion() {}

void SolarSystem::reshape() { glViewport(0, 0, app->width, app->height); }

// One simulated day per pass.
void SolarSystem::idle() {
    turnSpins();
    advanceDay();
    glutPostRedisplay();
}

void SolarSystem::timer() {}
