#pragma once
// The four scenes and the calls that reach the active one.
#include "base/globals.h"

class PolyBalls;
class SolarSystem;
class PolyGrid;
class PolyPaint;
class PolyCatalogue;

extern PolyBalls* polyBalls;
extern SolarSystem* solarSystem;
extern PolyGrid* polyGrid;
extern PolyPaint* polyPaint;
extern PolyCatalogue* polyCatalogue;

// Constructs the scenes in the order PolyBalls, SolarSystem, PolyGrid, PolyPaint.
void createScenes(PolyCatalogue* catalogue);

void sceneDisplay3D();
void sceneDisplay2D();
void sceneKeyDown();
void sceneKeyUp();
void sceneMouseButton();
void sceneMouseMotion();
void sceneReshape();
void sceneIdle();
void sceneTimer();
