#pragma once

#include <string>
#include <vector>

#include "tools/gen_catalogue/raw_polyhedron.h"
#include "tools/gen_catalogue/wythoff_symbol.h"

// One face: its polygon type {n/d} with 1 <= d < n/2 and its corners in walk order.
struct FaceData {
    int n = 0;
    int d = 0;
    std::vector<int> corners;
};

// Everything one data file holds.
struct ModelData {
    int number = 0;
    std::string name;
    WythoffSymbol symbol;
    std::vector<Fraction> configuration;
    std::vector<Vec3> vertices;
    std::vector<std::vector<int>> neighbours;  // per vertex, in the cyclic order round it
    std::vector<FaceData> faces;
    std::vector<std::vector<int>> vertexFaces;  // face j lies between neighbours j and j + 1
    int edgeCount = 0;
};

// Orients and types the faces, numbers them so that each borders an earlier one, and lists the
// neighbours and faces round every vertex in one interleaved cyclic order. Throws when the raw
// polyhedron is not a closed polyhedron of regular faces with two faces at every edge.
void arrangeModel(const RawPolyhedron& raw, ModelData& model);
