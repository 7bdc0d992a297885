#include "scenes/paint/poly_paint.h"

#include <GL/glut.h>

#include "base/app_state.h"
#include "base/redraw.h"
#include "render/scene_projection.h"
#include "widgets/release_held.h"

PolyPaint::PolyPaint(AppState* app_, PolyCatalogue* catalogue_)
    : app(app_), catalogue(catalogue_), painting(catalogue_) {
    painting.faceText.setFont("paint/font");
    painting.edgeText.setFont("paint/font");
}

PolyPaint::~PolyPaint() = default;

void PolyPaint::display2D() {
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    menuDraw(&painting.menu);
}

void PolyPaint::keyDown() {
    painting.pressKey(app->key);
    view.apply(view.key(*app));
    requestRedraw();
}

void PolyPaint::keyUp() {
    view.key(*app);
    requestRedraw();
}

void PolyPaint::mouseButton() {
    view.apply(viewMouseButton(view, *app, {}, viewSight()));
    requestRedraw();
}

void PolyPaint::mouseMotion() {
    viewMouseMotion(view, *app, {});
    requestRedraw();
}

void PolyPaint::reshape() {
    setScenePerspective(*app, fieldOfView, 1, 20);
    menuLayout(&painting.menu);
}

void PolyPaint::idle() {
    view.step();
    painting.idleStep();
    requestRedraw();
}

void PolyPaint::leave() {
    menuReleaseHeld(&painting.menu);
    view.letGo();
}
