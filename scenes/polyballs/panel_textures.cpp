#include "scenes/polyballs/panel_textures.h"

#include "textures/texture_loader.h"

PanelTextures loadPanelTextures() {
    PanelTextures t;
    t.slider = loadTexture("balls/slider_128");
    t.animate = loadTexture("balls/animate");
    t.faces = loadTexture("balls/faces");
    t.edges = loadTexture("balls/edges");
    t.verts = loadTexture("balls/verts");
    t.colorFaceThin = loadTexture("balls/color_face_thin");
    t.colorFace = loadTexture("balls/color_face");
    t.colorEdge = loadTexture("balls/color_edge");
    t.colorVert = loadTexture("balls/color_vert");
    t.shade2 = loadTexture("balls/color_shade2");
    t.shade3 = loadTexture("balls/color_shade3");
    t.colorF = loadTexture("balls/color_f");
    t.colorFt = loadTexture("balls/color_ft");
    t.colorEv = loadTexture("balls/color_ev");
    t.border29x16 = loadTexture("balls/border_29_16");
    t.border62x16 = loadTexture("balls/border_62_16");
    t.border128x16 = loadTexture("balls/border_128_16");
    t.border128x32 = loadTexture("balls/border_128_32");
    return t;
}

int highlightFrameFor(const PanelTextures& textures, int width, int height) {
    if (height == 32) return width == 128 ? textures.border128x32 : -1;
    if (height != 16) return -1;
    switch (width) {
        case 29: return textures.border29x16;
        case 62: return textures.border62x16;
        case 128: return textures.border128x16;
        default: return -1;
    }
}
