#include "scenes/polyballs/style_sheets.h"

#include "scenes/polyballs/poly_balls.h"
#include "widgets/check_item.h"
#include "widgets/check_slider_item.h"
#include "widgets/cycle_item.h"
#include "widgets/label_item.h"

namespace {

constexpr int sheetX = sheetColumnX;
constexpr int selectorX = 203;
constexpr double maxAnimationStep = 0.2;

// Sizes the item, gives it its picture and the highlight frame of its size, and appends it.
template <typename Item>
Item* place(Menu* menu, Item* item, int width, int picture, const PanelTextures& textures) {
    item->setWidth(width);
    item->setPicture(picture);
    item->setHighlightPicture(highlightFrameFor(textures, item->width, item->height));
    menu->append(item);
    return item;
}

}  // namespace

void buildStyleSheet(Menu* menu, const SheetRow& row, const PanelTextures& t, PolyRenderable* r,
                     SheetSelectors& selectors) {
    const int top = row.top;
    StyleSettings& style = r->style(row.style);
    ColourModes& modes = style.modes;

    LabelItem* title = new LabelItem(sheetX, top, row.title);
    title->setPicture(row.titlePicture);
    menu->append(title);

    const int shadePicture = row.shadeStates == 3 ? t.shade3 : t.shade2;
    selectors.shade =
        place(menu, new CycleItem(sheetX, top - 20, &modes.shade, row.shadeStates, "Shade"), 128, shadePicture, t);
    selectors.twoColoursForAnyShade = row.shadeStates == 2;

    place(menu, new CheckItem(sheetX, top - 40, &style.faces, "Faces"), 62, t.faces, t);
    selectors.colF =
        place(menu, new CycleItem(selectorX, top - 40, &modes.faceMode, colourStates, "COL F"), 62, t.colorF, t);
    selectors.colF1 =
        place(menu, new CycleItem(selectorX, top - 40, &modes.faceMode, colourStates, "COL F1"), 29, t.colorFt, t);
    selectors.colF2 =
        place(menu, new CycleItem(236, top - 40, &modes.faceMode2, colourStates, "COL F2"), 29, t.colorFt, t);

    place(menu, new CheckItem(sheetX, top - 60, &style.edges, "Edges"), 62, t.edges, t);
    place(menu, new CycleItem(selectorX, top - 60, &modes.edgeMode, colourStates, "COL E"), 62, t.colorEv, t);
    place(menu, new CheckItem(sheetX, top - 80, &style.verts, "Verts"), 62, t.verts, t);
    place(menu, new CycleItem(selectorX, top - 80, &modes.vertMode, colourStates, "COL V"), 62, t.colorEv, t);

    if (row.animateKey == noKey) return;
    CheckSliderItem* animate =
        new CheckSliderItem(sheetX, top - 116, &style.animate, "Animate", &style.step, 0.0, maxAnimationStep);
    animate->setPictures(t.animate, t.slider);
    animate->setHotkey(row.animateKey);
    animate->setHighlightPicture(highlightFrameFor(t, animate->width, animate->height));
    menu->append(animate);
}
