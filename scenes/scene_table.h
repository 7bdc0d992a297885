#pragma once
// The one list of scenes. Each entry says what the shell needs of a scene: its name in the state
// file, the word --scene takes for it, the prefix of the OpenGL error lines written while it is
// active, and how to create it; the scene itself answers the callbacks (base/scene.h). Adding a
// scene means a folder of its own under scenes/ and one line in scene_table.cpp; the space bar
// cycles the entries in their order.
struct AppState;
class PolyCatalogue;
class Scene;

struct SceneEntry {
    const char* name;  // "PolyBalls"
    const char* word;  // "polyballs", lower case
    const char* reportPrefix;
    Scene* (*create)(AppState* app, PolyCatalogue* catalogue);
};

extern const SceneEntry sceneTable[];
extern const int sceneTableSize;
