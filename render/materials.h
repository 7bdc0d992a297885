#pragma once
// Material setters. Only the diffuse and specular material are ever set, on both sides, and only
// through these: a value equal to the one last set is not sent again.
#include "render/colour_modes.h"

void materialGrey(float g);
void materialRGB(float r, float g, float b);
void materialColour(const float* rgba);
void materialSpecular(float s);

// Modes 2 and 3 set black and white; other modes leave the material as it is.
void materialForGreyMode(int mode);

// mode 0: typeTable[shape]; 1: faceTable[face]; 2: black; 3: white; any other mode: no call.
void applyColourMode(int mode, const RGBA* typeTable, const RGBA* faceTable, int shape, int face);

// The next setters send their values whatever was set before (at the start of a frame, and
// whenever another OpenGL context may have become current).
void forgetMaterials();
