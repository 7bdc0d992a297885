#pragma once
// The lists of the polyhedron being painted, taken from the model once per painting so that the
// walks and the drawing read them directly. Positions are the model's own (unit sphere).
#include "model/items.h"
#include "model/rational.h"
#include "model/vector3.h"

class UniformPoly;

struct PaintModel {
    DoubleList* vertCoordsList = nullptr;
    IntList* vertVertsList = nullptr;
    IntList* edgeVertsList = nullptr;
    IntList* vertEdgesList = nullptr;
    IntList* faceEdgesList = nullptr;
    ItemsList<Rational>* faceTypesList = nullptr;
    DoubleList* edgeNormsList = nullptr;
    DoubleList* faceCoordsList = nullptr;
    DoubleList* faceNormsList = nullptr;
    IntList* sfanVertsList = nullptr;
    DoubleList* sfanCoordsList = nullptr;
    int numFaces = 0;
    int numEdges = 0;
    int vertDegree = 0;
    double edgeLength = 1;

    void load(const UniformPoly* model);

    // The position of vertex i.
    Vector3 point(int i) const;
    // The way from vertex a towards vertex b at fraction t (0 at a, 1 at b).
    Vector3 between(int a, int b, double t) const;
    // The two ends of edge e, lower vertex first.
    int edgeStart(int e) const { return edgeVertsList->getListItemsPtr(e)[0]; }
    int edgeEnd(int e) const { return edgeVertsList->getListItemsPtr(e)[1]; }
    // The number of sides of face f.
    int faceSides(int f) const { return faceTypesList->getListItemsPtr(f)[0].n; }
};
