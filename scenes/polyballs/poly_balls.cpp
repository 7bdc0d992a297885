#include "scenes/polyballs/poly_balls.h"

#include <GL/glut.h>

#include "shell/app_state.h"

PolyBalls::PolyBalls(AppState* app, PolyCatalogue* catalogue) : app(app), catalogue(catalogue) {}

PolyBalls::~PolyBalls() = default;

void PolyBalls::display3D() {}
void PolyBalls::display2D() {}
void PolyBalls::keyDown() {}
void PolyBalls::keyUp() {}
void PolyBalls::mouseButton() {}
void PolyBalls::mouseMotion() {}

void PolyBalls::reshape() { glViewport(0, 0, app->width, app->height); }

void PolyBalls::idle() { glutPostRedisplay(); }

void PolyBalls::timer() {}
