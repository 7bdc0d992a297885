#pragma once
// Colours as four consecutive floats (red, green, blue, alpha) that glMaterialfv takes directly,
// and the six colour-mode integers each drawing style keeps.

using RGBA = float[4];

struct ColourModes {
    int faceMode = 0;   // face colour: 0 per shape, 1 per face, 2 black, 3 white, other: keep
    int faceMode2 = 0;  // second face colour, at the rim of shaded faces
    int spare = 0;      // never read; keeps the six-int layout the panel indexes
    int edgeMode = 0;   // sticks: 0 the style's colour rule, 1 from position, 2 black, 3 white
    int vertMode = 0;   // balls: 0 the style's fixed colour, 1 from position, 2 black, 3 white
    int shade = 0;      // 0 flat faces, otherwise gradient (the morph style: 1 gradient, 2 blend)

    // The six fields by index 0..5 in the order above.
    int& at(int index);
};

void setColourModes(ColourModes* modes, int faceMode, int faceMode2, int spare, int edgeMode, int vertMode, int shade);
