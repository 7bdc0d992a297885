#pragma once
// The painting ball. It walks the edges at a steady pace, paints the edge it is on as it goes,
// and at every vertex prefers an unpainted edge other than the one it came by.
#include "model/vector3.h"

struct PaintModel;
class PaintState;

constexpr int painterPreferenceTries = 8;  // draws that look for an unpainted edge

struct Painter {
    double speed = 0;  // fraction of an edge per idle pass
    double radius = 0.05;
    float colour[4] = {1, 1, 0, 0.5f};
    Vector3 position{0, 0, 0};
    double t = 0;  // 0..1 along the current edge
    int edge = 1;
    int prevEdge = 0;
    bool reversed = false;  // walking from the edge's second vertex to its first
    int fromVertex = 0;
    int toVertex = 0;

    // At the first vertex of edge 1, which is now being painted.
    void start(const PaintModel& model, PaintState& state);
    // One idle pass. Returns true when it completed an edge that was being painted (counted in
    // the state's edgesPainted); walking along an edge painted before counts nothing.
    bool step(const PaintModel& model, PaintState& state);
    // The edge to go on by from vertex: up to eight draws look for one that is neither prevEdge
    // nor painted; then any edge but prevEdge (prevEdge itself only at a dead end).
    int chooseEdge(const PaintModel& model, const PaintState& state, int vertex) const;

private:
    bool arrive(const PaintModel& model, PaintState& state);
    void enter(const PaintModel& model, PaintState& state, int vertex, int next);
};
