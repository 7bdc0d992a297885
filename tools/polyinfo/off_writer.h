#pragma once
// Writes a model, or its dual, as an OFF file that other polyhedron tools read.
#include <cstdio>

class UniformPoly;

void writeOff(const UniformPoly& poly, FILE* out);
// False (and nothing written) when some dual vertex lies at infinity.
bool writeDualOff(const UniformPoly& poly, FILE* out);
