#include "scenes/grid/poly_grid.h"

#include <GL/glut.h>

#include "shell/app_state.h"

PolyGrid::PolyGrid(AppState* app, PolyCatalogue* catalogue) : app(app), catalogue(catalogue) {}

PolyGrid::~PolyGrid() = default;

void PolyGrid::display3D() {}
void PolyGrid::display2D() {}
void PolyGrid::keyDown() {}
void PolyGrid::keyUp() {}
void PolyGrid::mouseButton() {}
void PolyGrid::mouseMotion() {}

void PolyGrid::reshape() { glViewport(0, 0, app->width, app->height); }

void PolyGrid::idle() { glutPostRedisplay(); }

void PolyGrid::timer() {}
