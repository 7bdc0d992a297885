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
    double foldAngle = 0;  // degrees between this face's and the parent's outward directions
    Vector3 hingeAxis = {0, 0, 0};
    NetNode* children[MAX_POLY] = {};
};
