#pragma once
// The one list of scenes. Each entry says what the shell needs of a scene: its name, the prefix
// of the OpenGL error lines written while it is active, how to create it, and the callbacks it
// handles. Adding a scene means a folder of its own under scenes/ and one line in
// scene_table.cpp; the space bar cycles the entries in their order.
#include <iosfwd>

struct AppState;
class PolyCatalogue;

struct SceneEntry {
    const char* name;
    const char* reportPrefix;
    void* (*create)(AppState* app, PolyCatalogue* catalogue);
    void (*display3D)(void* scene);
    void (*display2D)(void* scene);
    void (*keyDown)(void* scene);
    void (*keyUp)(void* scene);
    void (*mouseButton)(void* scene);
    void (*mouseMotion)(void* scene);
    void (*reshape)(void* scene);
    void (*idle)(void* scene);
    void (*timer)(void* scene);
    void (*leave)(void* scene);                              // lets go of held keys and sliders when the scene is left
    void (*describe)(const void* scene, std::ostream& out);  // its state, for the tests
};

extern const SceneEntry sceneTable[];
extern const int sceneTableSize;
