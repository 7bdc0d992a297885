#pragma once
// The viewer's panel and style sheets as tables: each row of the plain layout (kind, caption,
// place, size, picture, keys) with the field it is bound to. The builder turns the rows into
// items.
#include <vector>

#include "render/colour_modes.h"
#include "render/poly_renderable.h"
#include "scenes/polyballs/panel_layout.h"

class PolyBalls;

// What a panel item changes. Type checks need none: they bind to the face filter of their shape.
struct PanelBinding {
    bool PolyRenderable::*flag = nullptr;      // Check, CheckSlider
    bool PolyBalls::*sceneFlag = nullptr;      // Check bound to the scene
    double PolyRenderable::*amount = nullptr;  // sliders bound to the renderable
    double PolyBalls::*sceneAmount = nullptr;  // sliders bound to the scene
    bool PolyBalls::*request = nullptr;        // Button
};

struct PanelRow : PanelPlace, PanelBinding {
    PanelRow(const PanelPlace& place, const PanelBinding& binding) : PanelPlace(place), PanelBinding(binding) {}
};

// The 36 panel items: the left column from the bottom up, then the Facts check box and the Save
// OBJ button beside PREV and NEXT, above every style sheet.
const std::vector<PanelRow>& panelRows();

// What one style sheet's items change.
struct SheetBinding {
    bool PolyRenderable::*faces;
    bool PolyRenderable::*edges;
    bool PolyRenderable::*verts;
    ColourModes PolyRenderable::*modes;
    bool PolyRenderable::*animate;  // null: the sheet has no Animate pair
    double PolyRenderable::*step;
};

struct SheetRow : SheetPlace, SheetBinding {
    SheetRow(const SheetPlace& place, const SheetBinding& binding) : SheetPlace(place), SheetBinding(binding) {}
};

// Sheets 1 (U) to 5 (UN).
const std::vector<SheetRow>& sheetRows();
