#pragma once
// The single record of window size, input events, frame meter and display toggles.

struct AppState {
    AppState();
    virtual ~AppState();

    const char* glVendor = nullptr;
    const char* glVersion = nullptr;
    const char* glRenderer = nullptr;
    const char* glExtensions = nullptr;
    const char* gluVersion = nullptr;
    const char* gluExtensions = nullptr;
    int width = 800, height = 600;
    int maxSide = 800, minSide = 600;
    int keyX = 0, keyY = 0;
    int key = 0;                   // 0..255, or 256 + GLUT special-key code
    int keyState = 0;              // -1 press, +1 release
    int buttonX = 0, buttonY = 0;  // y measured upwards
    int button = 0, buttonState = 0;
    int pointerX = 0, pointerY = 0;  // y measured upwards
    // KEPT-UNUSED: the normalised positions are kept up to date for every event, but nothing
    // reads them.
    double keyXNorm = 0, keyYNorm = 0;
    double buttonXNorm = 0, buttonYNorm = 0;
    double pointerXNorm = 0, pointerYNorm = 0;
    double fps = 0;
    char* fpsText = nullptr;  // 20 characters, owned
    bool showPointer = false;
    bool showFps = true;
    bool showSystemMenu = true;
    bool show2D = true;
    bool show3D = true;
    int pointerTexture = 0;
    bool leftDown = false, middleDown = false, rightDown = false;
    int* frameClock = nullptr;  // 15 samples, owned
    int frameIndex = 0;

    // maxSide, minSide and the six normalised positions from the integer fields.
    void recomputeDerived();

    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;
};

constexpr int frameClockSize = 15;
constexpr int fpsTextSize = 20;

// Constructed before main; widgets read it through this pointer.
extern AppState* appState;
