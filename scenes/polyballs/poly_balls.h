#pragma once
// The catalogue viewer: one polyhedron at a time with its control panel.
struct AppState;
class PolyCatalogue;

class PolyBalls {
public:
    PolyBalls(AppState* app, PolyCatalogue* catalogue);
    virtual ~PolyBalls();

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
