#include "scenes/grid/poly_grid.h"

#include <GL/glut.h>

#include <cmath>
#include <ctime>

#include "base/app_state.h"
#include "base/helpers.h"
#include "base/redraw.h"
#include "base/test_hooks.h"
#include "model/poly_catalogue.h"
#include "render/poly_rend.h"
#include "render/poly_renderable.h"
#include "render/scene_projection.h"
#include "render/view_turn.h"
#include "textures/picture_tiles.h"

namespace {

// Model draws cover a little more than the catalogue; createEntry and setEntryModel wrap them.
constexpr int MODEL_DRAW = 112;
constexpr double EXPLODE_STEP = 0.2;
constexpr double EXPLODE_END = 160;

}  // namespace

PolyGrid::PolyGrid(AppState* app_, PolyCatalogue* catalogue_)
    : polyRends(catalogue_, GRID_CELLS), app(app_), catalogue(catalogue_) {
    seedRandom(startSeed());
    polyRends.createEntry(0, 0);
    polyRends.setActive(0);
    polyRends.setAxis(0);
    for (int i = 0; i < GRID_CELLS; ++i) {
        polyRends.createEntry(i, randomInt() % MODEL_DRAW);
        PolyRenderable* r = polyRends.getPolyRendPtr(i);
        r->reset();
        r->randomColours();
        r->polySize = cellSize;
        r->visible = true;
        r->style(Style::Uniform).modes.shade = 1;
        r->style(Style::Dual).modes.shade = 1;
        pickGridStyle(r);
    }
}

// Built once and kept until the program ends.
PolyGrid::~PolyGrid() = default;

void PolyGrid::pickGridStyle(PolyRenderable* r) {
    r->style(Style::Uniform).on = true;
    r->style(Style::Dual).on = false;
    r->unitSphere = false;
    if (!r->model->hasHemiFaces && randomInt() % 2 == 1) {
        r->style(Style::Dual).on = true;
        r->style(Style::Uniform).on = false;
        r->unitSphere = true;
    }
}

// Cell i sits at (column, row, 0), columns and rows -2..2, cell 0 at the bottom left.
void PolyGrid::display3D() {
    glPushMatrix();
    glLoadIdentity();
    glColor3f(1, 0, 0);
    setLineWidth(1);
    applyViewTurn(view.ball, eyeDistance, eyeDistance * view.distance);
    gluLookAt(0, 0, eyeDistance, 0, 0, 0, 0, 1, 0);
    for (int i = 0; i < GRID_CELLS; ++i) {
        glPushMatrix();
        glTranslatef(static_cast<float>(i % GRID_SIDE - 2), static_cast<float>(i / GRID_SIDE - 2), 0);
        glRotatef(static_cast<float>(2 * gridAngle), 0, -1, -1);
        glRotatef(static_cast<float>(gridAngle), -1, 0, -1);
        polyRends.getPolyRendPtr(i)->render();
        glPopMatrix();
    }
    glPopMatrix();
}

void PolyGrid::keyDown() {
    if (app->key == 'u') showUniform();
    if (app->key == 'd') showDual();
    view.apply(view.key(*app));
}

void PolyGrid::showUniform() {
    for (int i = 0; i < GRID_CELLS; ++i) {
        PolyRenderable* r = polyRends.getPolyRendPtr(i);
        r->unitSphere = false;
        r->style(Style::Uniform).on = true;
        r->style(Style::Dual).on = false;
        r->visible = true;
    }
}

// A model with faces through its centre has no drawable dual: its cell goes blank.
void PolyGrid::showDual() {
    for (int i = 0; i < GRID_CELLS; ++i) {
        PolyRenderable* r = polyRends.getPolyRendPtr(i);
        r->unitSphere = true;
        r->style(Style::Uniform).on = false;
        r->style(Style::Dual).on = true;
        if (r->model->hasHemiFaces) r->visible = false;
    }
}

void PolyGrid::keyUp() { view.key(*app); }
void PolyGrid::mouseButton() { view.apply(viewMouseButton(view, *app, {}, viewSight())); }
void PolyGrid::mouseMotion() { viewMouseMotion(view, *app, {}); }

// The corner cells stand half the grid's side from the centre along both axes.
ViewSight PolyGrid::viewSight() { return {std::sqrt(2.0) * (GRID_SIDE / 2) + cellSize, eyeDistance, fieldOfView}; }

void PolyGrid::reshape() { setScenePerspective(*app, fieldOfView, 1, 132); }

void PolyGrid::idle() {
    view.step();
    step();
    requestRedraw();
}

// A cell starts exploding with a chance of 1 in 25 per pass; one already exploding goes on.
void PolyGrid::step() {
    gridAngle += 0.1;
    if (gridAngle > 360) gridAngle -= 360;
    int cell = randomInt() % GRID_CELLS;
    if (randomInt() % GRID_CELLS == 0 && exploding[cell] == 0) exploding[cell] = 1;
    for (int i = 0; i < GRID_CELLS; ++i)
        if (exploding[i] == 1) advanceExplosion(i);
}

// The replacement keeps the colours, sizes and visibility of the model it replaces.
void PolyGrid::advanceExplosion(int cell) {
    PolyRenderable* r = polyRends.getPolyRendPtr(cell);
    r->explode += EXPLODE_STEP;
    if (r->explode > EXPLODE_END) {
        r->explode = 0;
        exploding[cell] = 0;
        ++replaced;
        polyRends.setEntryModel(cell, randomInt() % MODEL_DRAW);
        pickGridStyle(r);
    }
}
