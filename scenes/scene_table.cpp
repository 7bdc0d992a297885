#include "scenes/scene_table.h"

#include "scenes/grid/poly_grid.h"
#include "scenes/paint/poly_paint.h"
#include "scenes/polyballs/poly_balls.h"
#include "scenes/solar/solar_system.h"

namespace {

// The entry of a scene class S: the constructor and every callback of S behind plain function
// pointers over an untyped scene object.
template <typename S>
constexpr SceneEntry entryOf(const char* name, const char* reportPrefix) {
    return {name,
            reportPrefix,
            [](AppState* app, PolyCatalogue* catalogue) -> void* { return new S(app, catalogue); },
            [](void* s) { static_cast<S*>(s)->display3D(); },
            [](void* s) { static_cast<S*>(s)->display2D(); },
            [](void* s) { static_cast<S*>(s)->keyDown(); },
            [](void* s) { static_cast<S*>(s)->keyUp(); },
            [](void* s) { static_cast<S*>(s)->mouseButton(); },
            [](void* s) { static_cast<S*>(s)->mouseMotion(); },
            [](void* s) { static_cast<S*>(s)->reshape(); },
            [](void* s) { static_cast<S*>(s)->idle(); },
            [](void* s) { static_cast<S*>(s)->timer(); },
            [](void* s) { static_cast<S*>(s)->leave(); },
            [](const void* s, std::ostream& out) { static_cast<const S*>(s)->describe(out); }};
}

}  // namespace

// In the order of SceneKind: PolyBalls 0, SolarSystem 1, PolyGrid 2, PolyPaint 3.
const SceneEntry sceneTable[] = {
    entryOf<PolyBalls>("PolyBalls", "Poly Balls   : "),
    entryOf<SolarSystem>("SolarSystem", "Solar System : "),
    entryOf<PolyGrid>("PolyGrid", "             : "),
    entryOf<PolyPaint>("PolyPaint", "             : "),
};

const int sceneTableSize = sizeof sceneTable / sizeof sceneTable[0];
