#pragma once
// Material setters. Only the diffuse and specular material are ever set, on both sides.
#include "render/colour_modes.h"

void materialGrey(float g);
void materialRGB(float r, float g, float b);
void materialColour(const float* rgba);
void materialSpecular(float s);

// mode 0: typeTable[shape]; 1: faceTable[face]; 2: black; 3: white; any other mode: no call.
void applyColourMode(int mode, const RGBA* typeTable, const RGBA* faceTable, int shape, int face);
