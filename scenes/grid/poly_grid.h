#pragma once
// Twenty-five random polyhedra turning in a grid.
struct AppState;
class PolyCatalogue;

class PolyGrid {
public:
    PolyGrid(AppState* app, PolyCatalogue* catalogue);
    virtual ~PolyGrid();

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
