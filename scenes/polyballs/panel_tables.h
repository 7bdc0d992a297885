#pragma once
// The viewer's panel and style sheets as tables: each item's kind, caption, place, size,
// picture, keys and the field it is bound to. The builder turns the rows into items.
#include <vector>

#include "render/colour_modes.h"
#include "render/poly_renderable.h"

class PolyBalls;

enum class PanelKind {
    LabelSlider,  // a slider with its caption above: 128 x 32
    CheckSlider,  // a slider with its on/off switch above: 128 x 32
    Check,        // a check box bound to a renderable flag
    TypeCheck,    // a check box bound to the face filter of one polygon shape
    Button,       // raises one of the scene's request flags
};

// Panel items the scene keeps a pointer to.
enum class PanelRole { None, Unif, Dual, UnifNet, UnifTrunc, UnifMorph };

constexpr int noKey = -1;

struct PanelRow {
    PanelKind kind = PanelKind::Check;
    const char* text = "";
    int x = 5, y = 5;
    int width = 128, height = 16;
    const char* picture = "";
    int key = noKey;                  // check boxes, buttons, the switch of a CheckSlider
    int decKey = noKey, incKey = noKey;  // the slider of a LabelSlider
    bool PolyRenderable::*flag = nullptr;       // Check, CheckSlider
    double PolyRenderable::*amount = nullptr;   // sliders bound to the renderable
    double PolyBalls::*sceneAmount = nullptr;   // sliders bound to the scene
    bool PolyBalls::*request = nullptr;         // Button
    int shape = -1;                             // TypeCheck
    double maxValue = 1.0;                      // sliders run from 0 to this
    PanelRole role = PanelRole::None;
};

// The 34 panel items, bottom-left column from the bottom up.
const std::vector<PanelRow>& panelRows();

// One style sheet: its column at x 137 runs down from its top row, level with the panel
// switch of its style.
struct SheetRow {
    const char* title;
    const char* titlePicture;
    int top;
    bool PolyRenderable::*faces;
    bool PolyRenderable::*edges;
    bool PolyRenderable::*verts;
    ColourModes PolyRenderable::*modes;
    int shadeStates;                    // 2, or 3 for the morph sheet
    bool PolyRenderable::*animate;      // null: the sheet has no Animate pair
    double PolyRenderable::*step;
    int animateKey;
};

// Sheets 1 (U) to 5 (UN).
const std::vector<SheetRow>& sheetRows();
