#pragma once
// A ball that walks a polyhedron's edges and paints them.
struct AppState;
class PolyCatalogue;

class PolyPaint {
public:
    PolyPaint(AppState* app, PolyCatalogue* catalogue);
    virtual ~PolyPaint();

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
