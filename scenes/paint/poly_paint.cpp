#include "scenes/paint/poly_paint.h"

#include <GL/glut.h>

#include "shell/app_state.h"

PolyPaint::PolyPaint(AppState* app, PolyCatalogue* catalogue) : app(app), catalogue(catalogue) {}

PolyPaint::~PolyPaint() = default;

void PolyPaint::display3D() {}
void PolyPaint::display2D() {}
void PolyPaint::keyDown() {}
void PolyPaint::keyUp() {}
void PolyPaint::mouseButton() {}
void PolyPaint::mouseMotion() {}

void PolyPaint::reshape() { glViewport(0, 0, app->width, app->height); }

void PolyPaint::idle() { glutPostRedisplay(); }

void PolyPaint::timer() {}
