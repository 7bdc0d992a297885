#pragma once

#include "tools/gen_catalogue/model_data.h"

// How many times the surface wraps round the centre (the degree of its orientation): along rays
// from the centre in a few fixed directions, each face met counts with its polygon's winding
// number round the meeting point, signed by its side. False where no density is defined: a face
// through the centre, or a surface that cannot be oriented.
bool modelDensity(const ModelData& model, int& density);

// Whether the faces can be walked so that every edge is run once each way.
bool modelOrientable(const ModelData& model);
