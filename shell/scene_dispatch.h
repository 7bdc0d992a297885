#pragma once
// The scenes of the scene table, created once, and the calls that reach the active one.
#include <iosfwd>

#include "base/globals.h"

class PolyCatalogue;

extern PolyCatalogue* polyCatalogue;

// Hands the table's --scene words down to the command line (base/scene_words.h); before the
// command line is read.
void registerSceneWords();

// Constructs every scene of the table in its order and sets sceneCount to their number.
void createScenes(PolyCatalogue* catalogue);

// The prefix of OpenGL error lines for the active scene.
const char* activeSceneReportPrefix();

void sceneDisplay3D();
void sceneDisplay2D();
void sceneKeyDown();
void sceneKeyUp();
void sceneMouseButton();
void sceneMouseMotion();
void sceneReshape();
void sceneIdle();
void sceneTimer();
void sceneLeave();

// "scene N NAME", then the active scene's own state lines.
void sceneDescribe(std::ostream& out);
