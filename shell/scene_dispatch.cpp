#include "shell/scene_dispatch.h"

#include <ostream>
#include <vector>

#include "base/app_state.h"
#include "base/scene.h"
#include "base/scene_words.h"
#include "base/startup_times.h"
#include "scenes/scene_table.h"

PolyCatalogue* polyCatalogue = nullptr;

namespace {

std::vector<Scene*> sceneObjects;  // one per table entry, once created

// The active scene, prepared for a call, or null for a number outside the table or a scene not
// yet built.
Scene* activeSceneObject() {
    if (activeScene < 0 || activeScene >= static_cast<int>(sceneObjects.size())) return nullptr;
    Scene* scene = sceneObjects[activeScene];
    scene->prepare();
    return scene;
}

void withActiveScene(void (Scene::*callback)()) {
    if (Scene* scene = activeSceneObject()) (scene->*callback)();
}

}  // namespace

void registerSceneWords() {
    std::vector<std::string> words;
    for (int i = 0; i < sceneTableSize; ++i) words.push_back(sceneTable[i].word);
    setSceneWords(words);
}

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

void sceneDisplay3D() { withActiveScene(&Scene::display3D); }
void sceneDisplay2D() { withActiveScene(&Scene::display2D); }
void sceneKeyDown() { withActiveScene(&Scene::keyDown); }
void sceneKeyUp() { withActiveScene(&Scene::keyUp); }
void sceneMouseButton() { withActiveScene(&Scene::mouseButton); }
void sceneMouseMotion() { withActiveScene(&Scene::mouseMotion); }
void sceneReshape() { withActiveScene(&Scene::reshape); }
void sceneIdle() { withActiveScene(&Scene::idle); }
void sceneTimer() { withActiveScene(&Scene::timer); }
void sceneLeave() { withActiveScene(&Scene::leave); }

void sceneDescribe(std::ostream& out) {
    Scene* scene = activeSceneObject();
    if (!scene) return;
    out << "scene " << activeScene << ' ' << sceneTable[activeScene].name << '\n';
    scene->describe(out);
}
