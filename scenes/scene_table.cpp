#include "scenes/scene_table.h"

#include "scenes/grid/poly_grid.h"
#include "scenes/paint/poly_paint.h"
#include "scenes/polyballs/poly_balls.h"
#include "scenes/solar/solar_system.h"

namespace {

template <typename S>
constexpr SceneEntry entryOf(const char* name, const char* word, const char* reportPrefix) {
    return {name, word, reportPrefix,
            [](AppState* app, PolyCatalogue* catalogue) -> Scene* { return new S(app, catalogue); }};
}

// The solar bodies are made when the scene is first shown: start-up does not wait for them.
Scene* createSolarSystem(AppState* app, PolyCatalogue* catalogue) {
    return new SolarSystem(app, catalogue, SolarSystem::SetUp::WhenShown);
}

}  // namespace

const SceneEntry sceneTable[] = {
    entryOf<PolyBalls>("PolyBalls", "polyballs", "Poly Balls   : "),
    {"SolarSystem", "solar", "Solar System : ", createSolarSystem},
    entryOf<PolyGrid>("PolyGrid", "grid", "             : "),
    entryOf<PolyPaint>("PolyPaint", "paint", "             : "),
};

const int sceneTableSize = sizeof sceneTable / sizeof sceneTable[0];
