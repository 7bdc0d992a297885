#include "shell/scene_dispatch.h"

#include <ostream>
#include <vector>

#include "base/app_state.h"
#include "base/startup_times.h"
#include "scenes/scene_table.h"

PolyCatalogue* polyCatalogue = nullptr;

namespace {

std::vector<void*> sceneObjects;  // one per table entry, once created

// Calls the active entry's callback on its scene; a kind outside the table, or a scene not yet
// built, calls nothing.
void withActiveScene(void (*const SceneEntry::*callback)(void*)) {
    if (activeScene < 0 || activeScene >= static_cast<int>(sceneObjects.size())) return;
    (sceneTable[activeScene].*callback)(sceneObjects[activeScene]);
}

}  // namespace

void createScenes(PolyCatalogue* catalogue) {
    for (int i = 0; i < sceneTableSize; ++i) {
        sceneObjects.push_back(sceneTable[i].create(appState, catalogue));
        markStartupStep(sceneTable[i].name);
    }
    sceneCount = sceneTableSize;
}

const char* activeSceneReportPrefix() {
    bool known = activeScene >= 0 && activeScene < sceneTableSize;
    return known ? sceneTable[activeScene].reportPrefix : "             : ";
}

void sceneDisplay3D() { withActiveScene(&SceneEntry::display3D); }
void sceneDisplay2D() { withActiveScene(&SceneEntry::display2D); }
void sceneKeyDown() { withActiveScene(&SceneEntry::keyDown); }
void sceneKeyUp() { withActiveScene(&SceneEntry::keyUp); }
void sceneMouseButton() { withActiveScene(&SceneEntry::mouseButton); }
void sceneMouseMotion() { withActiveScene(&SceneEntry::mouseMotion); }
void sceneReshape() { withActiveScene(&SceneEntry::reshape); }
void sceneIdle() { withActiveScene(&SceneEntry::idle); }
void sceneTimer() { withActiveScene(&SceneEntry::timer); }
void sceneLeave() { withActiveScene(&SceneEntry::leave); }

void sceneDescribe(std::ostream& out) {
    if (activeScene < 0 || activeScene >= static_cast<int>(sceneObjects.size())) return;
    const SceneEntry& entry = sceneTable[activeScene];
    out << "scene " << activeScene << ' ' << entry.name << '\n';
    entry.describe(sceneObjects[activeScene], out);
}
