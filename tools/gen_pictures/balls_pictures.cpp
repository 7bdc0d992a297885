#include <string>

#include "scenes/polyballs/panel_layout.h"
#include "tools/gen_pictures/font_picture.h"
#include "tools/gen_pictures/picture_list.h"
#include "tools/gen_pictures/widget_pictures.h"

namespace {

std::function<Image()> check(int width, std::string text, std::string key) {
    return [=] { return checkPicture(width, {text, key}); };
}

std::function<Image()> button(int width, std::string text, std::string key) {
    return [=] {
        Caption c{text, key};
        c.centred = true;
        return buttonPicture(width, c);
    };
}

std::function<Image()> label(std::string text, std::string keys) {
    return [=] { return labelPicture(128, {text, keys}); };
}

std::function<Image()> cycle(int width, std::vector<Caption> values) {
    return [=] { return cyclePicture(width, values); };
}

Caption value(const char* text, const char* val, Swatch swatch = Swatch::None) {
    Caption c{text, ""};
    c.value = val;
    c.swatch = swatch;
    return c;
}

// The four colour sources of faces, edges and balls, as a swatch and a word (or a letter for the
// narrow selectors).
std::vector<Caption> faceSources(bool narrow) {
    return {value("", narrow ? "S" : "Shape", Swatch::Shapes), value("", narrow ? "F" : "Face", Swatch::PerFace),
            value("", narrow ? "B" : "Black", Swatch::Black), value("", narrow ? "W" : "White", Swatch::White)};
}

std::vector<Caption> partSources() {
    return {value("", "Style", Swatch::StyleRule), value("", "Place", Swatch::Position),
            value("", "Black", Swatch::Black), value("", "White", Swatch::White)};
}

std::string keyName(int key) { return key == noKey ? "" : std::string(1, static_cast<char>(key)); }

// The picture of one panel row: its caption and the keys that work it. A slider's caption
// shows its two keys; a polygon type filter shows no key, since its key is the last digit of n,
// which the caption shows.
std::function<Image()> rowPicture(const PanelRow& row) {
    switch (row.kind) {
        case PanelKind::LabelSlider:
            return label(row.pictureCaption,
                         row.decKey == noKey ? "" : keyName(row.decKey) + " " + keyName(row.incKey));
        case PanelKind::TypeCheck:
            return check(row.width, row.pictureCaption, "");
        case PanelKind::Button:
            return button(row.width, row.pictureCaption, keyName(row.key));
        default:
            return check(row.width, row.pictureCaption, keyName(row.key));
    }
}

// "M/T/N": the keys of the sheets' Animate switches.
std::string animateKeys() {
    std::string keys;
    for (const SheetRow& sheet : sheetRows())
        if (sheet.animateKey != noKey)
            keys += (keys.empty() ? "" : "/") + std::string(1, static_cast<char>(sheet.animateKey));
    return keys;
}

// Off, then each sheet's word.
std::vector<Caption> styleSheetValues() {
    std::vector<Caption> values = {value("Style Sheet", "Off")};
    for (const SheetRow& sheet : sheetRows()) values.push_back(value("Style Sheet", sheet.selectorWord));
    return values;
}

// The pictures several items share and those of the top row, in the order they load.
std::vector<PictureJob> sharedPictures() {
    namespace p = panelPicture;
    return {
        {p::slider, [] { return sliderPicture(); }},
        {p::animate, check(128, "Animate", animateKeys())},
        {p::faces, check(62, "Faces", "")},
        {p::edges, check(62, "Edges", "")},
        {p::verts, check(62, "Verts", "")},
        {p::colorFaceThin, cycle(29, faceSources(true))},
        {p::colorFace, cycle(62, faceSources(false))},
        {p::colorEdge, cycle(62, partSources())},
        {p::colorVert, cycle(62, partSources())},
        {p::shade2, cycle(128, {value("Shade", "Flat", Swatch::Flat), value("Shade", "Gradient", Swatch::Gradient)})},
        {p::shade3, cycle(128, {value("Shade", "Flat", Swatch::Flat), value("Shade", "Gradient", Swatch::Gradient),
                                value("Shade", "Morph Blend", Swatch::Blend)})},
        {p::colorF, cycle(62, faceSources(false))},
        {p::colorFt, cycle(29, faceSources(true))},
        {p::colorEv, cycle(62, partSources())},
        {p::border29x16, [] { return highlightPicture(29, 16); }},
        {p::border62x16, [] { return highlightPicture(62, 16); }},
        {p::border128x16, [] { return highlightPicture(128, 16); }},
        {p::border128x32, [] { return highlightPicture(128, 32); }},
        {p::mainMenu, check(128, "Main Menu", "")},
        {p::styleSheet, cycle(128, styleSheetValues())},
        {p::font,
         [] {
             return fontPicture("DejaVuSans-Bold.ttf", 12, {255, 232, 160, 255});
         }},
    };
}

}  // namespace

std::vector<PictureJob> ballsPictures() {
    std::vector<PictureJob> jobs = sharedPictures();
    for (const PanelRow& row : panelRows()) jobs.push_back({row.picture, rowPicture(row)});
    for (const SheetRow& sheet : sheetRows()) jobs.push_back({sheet.titlePicture, label(sheet.pictureCaption, "")});
    return jobs;
}
