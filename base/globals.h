#pragma once
// Shell-wide settings outside AppState.

// A fixed underlying type: a scene added to the scene table takes the next number without a name here.
enum SceneKind : int { PolyBallsScene = 0, SolarSystemScene = 1, PolyGridScene = 2, PolyPaintScene = 3 };
enum DisplayMode { Window = 0, FullscreenDesktop = 1, GameMode = 2 };

extern SceneKind activeScene;
extern int sceneCount;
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
