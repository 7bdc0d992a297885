#pragma once
// Writes a mesh of polygons as an OFF file that other polyhedron tools read.
#include <cstdio>

#include "model/poly_mesh.h"

// The header's edge count is that of the polygons' sides, each side shared by faces counted once.
void writeOff(const PolyMesh& mesh, FILE* out);
