#pragma once
// The lighting the drawing tests read colours under: light 0 alone, white diffuse light along
// dir, no ambient or specular light, so that a lit vertex whose normal is dir shows its diffuse
// material exactly.
#include "model/vector3.h"

void lightAlong(const Vector3& dir, bool twoSided);

// Filled polygons with no texturing, blending or culling.
void plainFilledPolygons();
