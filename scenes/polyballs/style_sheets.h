#pragma once
// The five style sheets: per style a title, its Shade, the Faces, Edges and Verts switches
// with their colour selectors, and for the animated styles an Animate switch with its step.
#include "scenes/polyballs/panel_tables.h"
#include "scenes/polyballs/panel_textures.h"
#include "widgets/menu.h"

struct SheetSelectors;

// Appends the sheet's items to menu, bound to the renderable's fields of its style, and
// keeps its Shade and face colour selectors in selectors.
void buildStyleSheet(Menu* menu, const SheetRow& row, const PanelTextures& textures, PolyRenderable* renderable,
                     SheetSelectors& selectors);
