#include "shell/scene_dispatch.h"

#include "scenes/grid/poly_grid.h"
#include "scenes/paint/poly_paint.h"
#include "scenes/polyballs/poly_balls.h"
#include "scenes/solar/solar_system.h"
#include "base/app_state.h"

PolyBalls* polyBalls = nullptr;
SolarSystem* solarSystem = nullptr;
PolyGrid* polyGrid = nullptr;
PolyPaint* polyPaint = nullptr;
PolyCatalogue* polyCatalogue = nullptr;

void createScenes(PolyCatalogue* catalogue) {
    polyBalls = new PolyBalls(appState, catalogue);
    solarSystem = new SolarSystem(appState, catalogue);
    polyGrid = new PolyGrid(appState, catalogue);
    polyPaint = new PolyPaint(appState, catalogue);
}

// Calls operation on the scene object of the active kind; a kind outside 0..3, or a scene not
// yet built, calls nothing.
template <typename Operation>
static void withActiveScene(Operation operation) {
    switch (activeScene) {
        case PolyBallsScene: if (polyBalls) operation(polyBalls); break;
        case SolarSystemScene: if (solarSystem) operation(solarSystem); break;
        case PolyGridScene: if (polyGrid) operation(polyGrid); break;
        case PolyPaintScene: if (polyPaint) operation(polyPaint); break;
        default: break;
    }
}

void sceneDisplay3D() { withActiveScene([](auto* scene) { scene->display3D(); }); }
void sceneDisplay2D() { withActiveScene([](auto* scene) { scene->display2D(); }); }
void sceneKeyDown() { withActiveScene([](auto* scene) { scene->keyDown(); }); }
void sceneKeyUp() { withActiveScene([](auto* scene) { scene->keyUp(); }); }
void sceneMouseButton() { withActiveScene([](auto* scene) { scene->mouseButton(); }); }
void sceneMouseMotion() { withActiveScene([](auto* scene) { scene->mouseMotion(); }); }
void sceneReshape() { withActiveScene([](auto* scene) { scene->reshape(); }); }
void sceneIdle() { withActiveScene([](auto* scene) { scene->idle(); }); }
void sceneTimer() { withActiveScene([](auto* scene) { scene->timer(); }); }
