#include "scenes/solar/solar_system.h"

#include <GL/glut.h>

#include "shell/app_state.h"

SolarSystem::SolarSystem(AppState* app, PolyCatalogue* catalogue) : app(app), catalogue(catalogue) {}

SolarSystem::~SolarSystem() = default;

void SolarSystem::display3D() {}
void SolarSystem::display2D() {}
void SolarSystem::keyDown() {}
void SolarSystem::keyUp() {}
void SolarSystem::mouseButton() {}
void SolarSystem::mouseMotion() {}

void SolarSystem::reshape() { glViewport(0, 0, app->width, app->height); }

void SolarSystem::idle() { glutPostRedisplay(); }

void SolarSystem::timer() {}
