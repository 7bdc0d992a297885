#pragma once
// The painting state of the current polyhedron: per edge how far it is painted, per face
// whether it is filled, and the two counters the texts show.
struct PaintModel;

constexpr int paintTableSize = 500;  // more than any catalogue model's edges or faces

enum EdgeState { edgeUnpainted = 0, edgeBeingPainted = 1, edgePainted = 2 };
enum FaceState { faceOpen = 0, faceFilled = 2 };

class PaintState {
public:
    PaintState();
    virtual ~PaintState();

    // Every entry and both counters back to 0. A model with more edges or faces than the
    // tables hold gets larger tables first.
    void clear(int edges, int faces);

    // Fills every open face whose edges are all painted; returns how many filled now.
    int fillFaces(const PaintModel& model);
    bool allEdgesPainted(const PaintModel& model, int face) const;

    int* edgeState = nullptr;
    int* faceState = nullptr;
    double* edgeFromStart = nullptr;  // painted part of an edge from its first vertex, 0..1
    double* edgeFromEnd = nullptr;    // the same from its second vertex
    int tableSize = 0;
    int edgesPainted = 0;
    int facesFilled = 0;

    PaintState(const PaintState&) = delete;
    PaintState& operator=(const PaintState&) = delete;

private:
    void allocate(int size);
    void release();
};
