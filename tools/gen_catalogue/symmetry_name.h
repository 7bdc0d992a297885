#pragma once

#include <string>

#include "tools/gen_catalogue/model_data.h"

// Every orthogonal map that carries the model's vertices onto its vertices and its faces onto
// its faces, found from the frames of vertex 0 and two of its neighbours, then named by its
// Schoenflies symbol.
std::string symmetryGroupName(const ModelData& model);
