#pragma once
// Colours from a position: the squared coordinates in three channel orders, so that vertices,
// face points and edge points of one polyhedron differ. A point at distance 1 from the centre
// gives components summing to 1. Alpha is 1.
#include "model/vector3.h"
#include "render/colour_modes.h"

// Any of the three.
using Tint = void (*)(const Vector3& p, RGBA out);

void vertexTint(const Vector3& p, RGBA out);  // (x², y², z²)
void faceTint(const Vector3& p, RGBA out);    // (y², z², x²)
void edgeTint(const Vector3& p, RGBA out);    // (z², x², y²)
