#include "scenes/paint/painter.h"

#include "base/helpers.h"
#include "scenes/paint/paint_model.h"
#include "scenes/paint/paint_state.h"
#include "scenes/paint/walk_choice.h"

void Painter::start(const PaintModel& model, PaintState& state) {
    colour[0] = 1;
    colour[1] = 1;
    colour[2] = 0;
    colour[3] = 0.5f;
    t = 0;
    radius = 0.05;
    prevEdge = 0;
    edge = 1;
    reversed = false;
    speed = 0.0075 / model.edgeLength;
    fromVertex = model.edgeStart(edge);
    toVertex = model.edgeEnd(edge);
    position = model.point(fromVertex);
    state.edgeState[edge] = edgeBeingPainted;
}

int Painter::chooseEdge(const PaintModel& model, const PaintState& state, int vertex) const {
    const int* edges = model.vertEdgesList->getListItemsPtr(vertex);
    int k = model.vertDegree;
    for (int tries = 0; tries < painterPreferenceTries; ++tries) {
        int e = edges[randomInt() % k];
        if (e != prevEdge && state.edgeState[e] != edgePainted) return e;
    }
    return drawOther(edges, k, prevEdge);
}

void Painter::enter(const PaintModel& model, PaintState& state, int vertex, int next) {
    edge = next;
    reversed = model.edgeStart(next) != vertex;
    fromVertex = vertex;
    toVertex = reversed ? model.edgeStart(next) : model.edgeEnd(next);
    if (state.edgeState[edge] == edgeUnpainted) state.edgeState[edge] = edgeBeingPainted;
}

// The end of the edge: it is painted now, and the painter goes on by another.
bool Painter::arrive(const PaintModel& model, PaintState& state) {
    bool counted = state.edgeState[edge] == edgeBeingPainted;
    if (counted) ++state.edgesPainted;
    state.edgeState[edge] = edgePainted;
    prevEdge = edge;
    t -= 1;
    int vertex = toVertex;
    enter(model, state, vertex, chooseEdge(model, state, vertex));
    return counted;
}

bool Painter::step(const PaintModel& model, PaintState& state) {
    bool counted = false;
    t += speed;
    if (t > 1) counted = arrive(model, state);
    if (state.edgeState[edge] == edgeBeingPainted) {
        if (reversed)
            state.edgeFromEnd[edge] = t;
        else
            state.edgeFromStart[edge] = t;
    }
    position = model.between(fromVertex, toVertex, t);
    return counted;
}
