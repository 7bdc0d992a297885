#pragma once
// A wandering ball: it runs along the polyhedron's edges at its own speed and, at every vertex,
// goes on along a random edge other than the one it came by.
#include "model/vector3.h"

struct PaintModel;

struct Walker {
    double speed = 0;  // fraction of an edge per idle pass
    double t = 0;      // 0..1 along the current leg
    double radius = 0.03;
    float colour[4] = {1, 1, 1, 0.5f};
    int fromVertex = 0;
    int toVertex = 0;
    int prevVertex = 0;
    Vector3 position{0, 0, 0};

    // New colour and speed; the first leg runs from vertex 0 straight to vertex 1, which need
    // not be an edge.
    void start(const PaintModel& model);
    void step(const PaintModel& model);
};
