#pragma once
// Twelve bodies under gravity, drawn as small spinning polyhedra.
#include "scenes/solar/solar_simulation.h"

struct AppState;
class PolyCatalogue;

class SolarSystem : public SolarSimulation {
public:
    SolarSystem(AppState* app, PolyCatalogue* catalogue);
    virtual ~SolarSystem();

    void display3D();
    void display2D();
    void keyDown();
    void keyUp();
    void mouseButton();
    void mouseMotion();
    void reshape();
    void idle();
    void timer();

    AppState* app;
    PolyCatalogue* catalogue;
};
