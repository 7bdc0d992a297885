#pragma once
// Writes meshes as one Wavefront OBJ text: each mesh its own object ("o name"), points and
// normals numbered across the whole file, every face with the normal of each corner.
#include <cstdio>
#include <string>
#include <vector>

#include "model/poly_mesh.h"

// comment: one line for the head of the file (the model's number and name).
void writeObj(const std::vector<PolyMesh>& meshes, const std::string& comment, FILE* out);
