#pragma once
// The pictures that several panel items share, loaded once before any item's own picture.
// An id is -1 when its picture did not load; the items then draw themselves untextured.

struct PanelTextures {
    int slider = -1;                                                         // every slider's track and knob
    int animate = -1;                                                        // the three Animate check boxes
    int faces = -1, edges = -1, verts = -1;                                  // the style sheets' element check boxes
    int colorFaceThin = -1, colorFace = -1, colorEdge = -1, colorVert = -1;  // loaded, unused
    int shade2 = -1;                                                         // two-state Shade selectors
    int shade3 = -1;   // the three-state Shade selector of the morph sheet
    int colorF = -1;   // COL F
    int colorFt = -1;  // COL F1 and COL F2
    int colorEv = -1;  // COL E and COL V
    int border29x16 = -1, border62x16 = -1, border128x16 = -1, border128x32 = -1;
};

// Loads the shared pictures in their fixed order.
PanelTextures loadPanelTextures();

// The highlight frame that fits an item of the given size; -1 for sizes without one.
int highlightFrameFor(const PanelTextures& textures, int width, int height);
