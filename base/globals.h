#pragma once
// Shell-wide settings outside AppState.

enum DisplayMode { Window = 0, FullscreenDesktop = 1, GameMode = 2 };

extern int activeScene;  // a place in the scene table
extern int sceneCount;   // the scene table's length, once the shell has built the scenes
extern bool texturedMenus;
extern DisplayMode displayMode;
extern int windowId;
extern bool recordAllowed;
extern bool recordVideo;
extern bool showHelp;
extern bool skipMessage;
extern int bitsPerPixel;
extern int refreshRate;
extern char gameModeString[64];
