#include "base/globals.h"

SceneKind activeScene = PolyBallsScene;
int sceneCount = 4;
bool texturedMenus = true;
DisplayMode displayMode = Window;
int windowId = 0;
bool recordAllowed = false;
bool recordVideo = false;
bool showHelp = false;
bool skipMessage = false;
int bitsPerPixel = 24;
int refreshRate = 75;
char gameModeString[64] = "";
