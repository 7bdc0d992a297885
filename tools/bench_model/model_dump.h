#pragma once
// Every value a loaded model holds, written as text with doubles in hexadecimal so that two
// builds can be compared byte for byte after a change to the loader.
#include <cstdio>

class UniformPoly;

// All scalars, lists (with ids, counts and which lists share their Items), the unfolding tree,
// and the morph and truncation shapes for a few more parameters.
void dumpModel(UniformPoly& poly, std::FILE* out);
