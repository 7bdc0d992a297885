#include "base/globals.h"

int activeScene = 0;
int sceneCount = 1;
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
