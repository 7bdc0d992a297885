#include "scenes/polyballs/poly_balls.h"

#include <GL/glut.h>

#include "base/app_state.h"
#include "base/redraw.h"
#include "base/start_options.h"
#include "model/poly_catalogue.h"
#include "render/scene_projection.h"
#include "render/view_turn.h"
#include "widgets/check_item.h"
#include "widgets/check_slider_item.h"
#include "widgets/cycle_item.h"
#include "widgets/release_held.h"
#include "widgets/text_item.h"

namespace {

constexpr int resetKey = 'Z';      // upper case: lower-case z is the Unit Sphere box
constexpr int saveSolidKey = 'O';  // upper case: lower-case o is the Save OBJ button

// The viewer that scripted pictures step through the catalogue.
PolyBalls* scriptedScene = nullptr;

bool showForScript(int number) { return scriptedScene && scriptedScene->showModelNumber(number); }

}  // namespace

PolyBalls::PolyBalls(AppState* app, PolyCatalogue* catalogue)
    : polyRends(catalogue, 1), app(app), catalogue(catalogue), entry(catalogue->modelNames()) {
    polyRends.createEntry(0, 0);
    polyRends.setActive(0);
    polyRends.setAxis(0);
    PolyRenderable* r = renderable();
    r->reset();
    r->randomColours();
    for (StyleSettings& style : r->styles) style.amount = 0.0;
    r->visible = true;
    r->style(Style::Dual).modes.faceMode = 1;
    angle = 0.0;
    rotSpeed = 0.15;
    buildPanel();
    facts.build(nameText, "uniforms/facts.tsv");
    applyStartOptions();
    scriptedScene = this;
    showModelForScript = showForScript;
}

// Everything the scene built lives until the program ends.
PolyBalls::~PolyBalls() {
    if (scriptedScene != this) return;
    scriptedScene = nullptr;
    showModelForScript = nullptr;
}

Menu* PolyBalls::menuAt(int i) {
    if (i == 0) return &mainMenu;
    if (i == 1) return &panelMenu;
    return i >= 2 && i < polyBallsMenuCount ? &styleSheets[i - 2] : nullptr;
}

Menu* PolyBalls::shownStyleSheet() {
    int sheet = styleSheetCycle->value;
    return sheet >= 1 && sheet <= styleSheetCount ? menuAt(sheet + 1) : nullptr;
}

bool PolyBalls::panelShown() const { return mainMenuCheck->value; }

void PolyBalls::display3D() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor3f(1.0f, 0.0f, 0.0f);
    applyViewTurn(view.ball, eyeDistance, eyeDistance);
    gluLookAt(0.0, 0.0, eyeDistance, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glRotated(2.0 * angle, 0.0, -1.0, -1.0);
    glRotated(angle, -1.0, 0.0, -1.0);
    polyRends.renderAll();
    glPopMatrix();
}

void PolyBalls::display2D() {
    Menu* shown[3] = {&mainMenu, nullptr, nullptr};
    if (panelShown()) {
        shown[1] = &panelMenu;
        shown[2] = shownStyleSheet();
    }
    for (void (*pass)(Menu*) : {menuDraw, menuDrawHighlights}) {
        for (Menu* menu : shown) {
            if (!menu) continue;
            glDisable(GL_TEXTURE_2D);
            glColor3f(1.0f, 1.0f, 1.0f);
            pass(menu);
        }
    }
    facts.arrangeFor(entry, showFacts, modelNumber());
    facts.draw();
}

void PolyBalls::keyDown() {
    if (!takeEntryKey()) {
        for (int i = 0; i < polyBallsMenuCount; ++i) menuKeyDown(menuAt(i));
        if (app->key == resetKey) renderable()->reset();
        if (app->key == saveSolidKey) saveSolidObj();
        viewEvent(view.key(*app));
    }
    app->sceneTakesKeys = entry.open();
    syncPanel();
    requestRedraw();
}

void PolyBalls::keyUp() {
    for (int i = 0; i < polyBallsMenuCount; ++i) menuKeyUp(menuAt(i));
    view.key(*app);
    requestRedraw();
}

// The style switches of the panel pick the sheet of their style while the pointer is over
// them; later ones in the styles' order win.
void PolyBalls::selectSheetByHover() {
    for (int sheet = 1; sheet <= styleSheetCount; ++sheet)
        if (styleSwitches[sheet - 1]->hover) styleSheetCycle->value = sheet % styleSheetCycle->valueCount;
}

void PolyBalls::reshape() {
    setScenePerspective(*app, fieldOfView, 1, 20);
    for (int i = 0; i < polyBallsMenuCount; ++i) menuLayout(menuAt(i));
    nameText->wrapWidth = app->overlayWidth - shellMenuRoom - nameText->x;
}

void PolyBalls::idle() {
    idleStep();
    clearOldRefusal();
    requestRedraw();
}

void PolyBalls::leave() {
    for (int i = 0; i < polyBallsMenuCount; ++i) menuReleaseHeld(menuAt(i));
    view.letGo();
    app->sceneTakesKeys = false;
}
