#pragma once
// One face of the unfolding tree: hinged to its parent face along their shared edge.
#include "model/vector3.h"

constexpr int MAX_POLY = 10;    // most vertices (and neighbours) a face may have
constexpr int MAX_FACES = 300;  // most faces a model may have

struct NetNode {
    int hingeEdge = 0;
    int hingeVert1 = 0;  // the edge's end met second in the parent face's vertex list
    int hingeVert2 = 0;  // the end met first
    int face = 0;
    int numChildren = 0;
    // The turn, in degrees (0 to 180), about hingeAxis through the hinge that lays this face into
    // its parent's plane beyond the hinge: for a convex model, the angle between the two faces'
    // outward directions. 0 at the root.
    double foldAngle = 0;
    Vector3 hingeAxis = {0, 0, 0};  // unit vector along the hinge edge
    NetNode* children[MAX_POLY] = {};
};
