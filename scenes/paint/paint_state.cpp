#include "scenes/paint/paint_state.h"

#include <cstdlib>

#include "base/make_array.h"
#include "scenes/paint/paint_model.h"

PaintState::PaintState() { allocate(paintTableSize); }

PaintState::~PaintState() { release(); }

void PaintState::allocate(int size) {
    MakeArray1(edgeState, size);
    MakeArray1(faceState, size);
    MakeArray1(edgeFromStart, size);
    MakeArray1(edgeFromEnd, size);
    tableSize = size;
}

void PaintState::release() {
    std::free(edgeState);
    std::free(faceState);
    std::free(edgeFromStart);
    std::free(edgeFromEnd);
}

void PaintState::clear(int edges, int faces) {
    int needed = edges > faces ? edges : faces;
    if (needed > tableSize) {
        release();
        allocate(needed);
    }
    for (int i = 0; i < tableSize; ++i) {
        edgeState[i] = edgeUnpainted;
        faceState[i] = faceOpen;
        edgeFromStart[i] = 0;
        edgeFromEnd[i] = 0;
    }
    edgesPainted = 0;
    facesFilled = 0;
}

bool PaintState::allEdgesPainted(const PaintModel& model, int face) const {
    const int* edges = model.faceEdgesList->getListItemsPtr(face);
    int sides = model.faceSides(face);
    for (int j = 0; j < sides; ++j)
        if (edgeState[edges[j]] != edgePainted) return false;
    return true;
}

int PaintState::fillFaces(const PaintModel& model) {
    int filled = 0;
    for (int f = 0; f < model.numFaces; ++f) {
        if (faceState[f] == faceFilled || !allEdgesPainted(model, f)) continue;
        faceState[f] = faceFilled;
        ++facesFilled;
        ++filled;
    }
    return filled;
}
