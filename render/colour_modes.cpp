#include "render/colour_modes.h"

int& ColourModes::at(int index) {
    switch (index) {
        case 0:
            return faceMode;
        case 1:
            return faceMode2;
        case 2:
            return spare;
        case 3:
            return edgeMode;
        case 4:
            return vertMode;
        default:
            return shade;
    }
}

void setColourModes(ColourModes* modes, int faceMode, int faceMode2, int spare, int edgeMode, int vertMode, int shade) {
    modes->faceMode = faceMode;
    modes->faceMode2 = faceMode2;
    modes->spare = spare;
    modes->edgeMode = edgeMode;
    modes->vertMode = vertMode;
    modes->shade = shade;
}
