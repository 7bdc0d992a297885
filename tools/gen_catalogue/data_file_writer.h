#pragma once

#include <string>

#include "tools/gen_catalogue/model_data.h"

// The model in the catalogue's data file format: number, name (blanks as "_"), counts, symbol,
// vertex configuration, then the labelled sections of vertices, neighbours, faces and the faces
// round each vertex. The text depends on nothing but the model.
std::string formatDataFile(const ModelData& model);

// A coordinate as a reader of the file gets it back: printed as the file prints it, then parsed.
double printedCoordinate(Real x);
