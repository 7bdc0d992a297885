#include "scenes/polyballs/panel_textures.h"

#include "scenes/polyballs/panel_layout.h"
#include "textures/texture_loader.h"

PanelTextures loadPanelTextures() {
    PanelTextures t;
    t.slider = loadTexture(panelPicture::slider);
    t.animate = loadTexture(panelPicture::animate);
    t.faces = loadTexture(panelPicture::faces);
    t.edges = loadTexture(panelPicture::edges);
    t.verts = loadTexture(panelPicture::verts);
    t.colorFaceThin = loadTexture(panelPicture::colorFaceThin);
    t.colorFace = loadTexture(panelPicture::colorFace);
    t.colorEdge = loadTexture(panelPicture::colorEdge);
    t.colorVert = loadTexture(panelPicture::colorVert);
    t.shade2 = loadTexture(panelPicture::shade2);
    t.shade3 = loadTexture(panelPicture::shade3);
    t.colorF = loadTexture(panelPicture::colorF);
    t.colorFt = loadTexture(panelPicture::colorFt);
    t.colorEv = loadTexture(panelPicture::colorEv);
    t.border29x16 = loadTexture(panelPicture::border29x16);
    t.border62x16 = loadTexture(panelPicture::border62x16);
    t.border128x16 = loadTexture(panelPicture::border128x16);
    t.border128x32 = loadTexture(panelPicture::border128x32);
    return t;
}

int highlightFrameFor(const PanelTextures& textures, int width, int height) {
    if (height == 32) return width == 128 ? textures.border128x32 : -1;
    if (height != 16) return -1;
    switch (width) {
        case 29:
            return textures.border29x16;
        case 62:
            return textures.border62x16;
        case 128:
            return textures.border128x16;
        default:
            return -1;
    }
}
