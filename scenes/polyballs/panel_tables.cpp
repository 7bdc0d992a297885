#include "scenes/polyballs/panel_tables.h"

#include "scenes/polyballs/poly_balls.h"

namespace {

using R = PolyRenderable;

PanelRow item(PanelKind kind, const char* text, int x, int y, int width, int height,
              const char* picture) {
    PanelRow row;
    row.kind = kind;
    row.text = text;
    row.x = x;
    row.y = y;
    row.width = width;
    row.height = height;
    row.picture = picture;
    return row;
}

PanelRow labelSlider(const char* text, int y, const char* picture, int decKey, int incKey,
                     double R::*amount, double maxValue) {
    PanelRow row = item(PanelKind::LabelSlider, text, 5, y, 128, 32, picture);
    row.decKey = decKey;
    row.incKey = incKey;
    row.amount = amount;
    row.maxValue = maxValue;
    return row;
}

PanelRow sceneSlider(const char* text, int y, const char* picture, double PolyBalls::*amount,
                     double maxValue) {
    PanelRow row = labelSlider(text, y, picture, noKey, noKey, nullptr, maxValue);
    row.sceneAmount = amount;
    return row;
}

PanelRow check(const char* text, int y, const char* picture, int key, bool R::*flag,
               PanelRole role = PanelRole::None) {
    PanelRow row = item(PanelKind::Check, text, 5, y, 128, 16, picture);
    row.key = key;
    row.flag = flag;
    row.role = role;
    return row;
}

PanelRow typeCheck(const char* text, int x, int y, const char* picture, int key, int shape) {
    PanelRow row = item(PanelKind::TypeCheck, text, x, y, 29, 16, picture);
    row.key = key;
    row.shape = shape;
    return row;
}

PanelRow button(const char* text, int x, int y, int width, const char* picture, int key,
                bool PolyBalls::*request) {
    PanelRow row = item(PanelKind::Button, text, x, y, width, 16, picture);
    row.key = key;
    row.request = request;
    return row;
}

PanelRow checkSlider(const char* text, int y, const char* picture, int key, bool R::*flag,
                     double R::*amount, PanelRole role) {
    PanelRow row = item(PanelKind::CheckSlider, text, 5, y, 128, 32, picture);
    row.key = key;
    row.flag = flag;
    row.amount = amount;
    row.maxValue = 1.0;
    row.role = role;
    return row;
}

}  // namespace

// Shape indices: {3} 0, {4} 1, {5} 2, {5/2} 3, {6} 4, {7} 5, {7/2} 6, {7/3} 7, {8} 8, {8/3} 9,
// {9} 10, {9/2} 11, {9/4} 12, {10} 13, {10/3} 14. One key serves every shape with the same n.
const std::vector<PanelRow>& panelRows() {
    static const std::vector<PanelRow> rows = {
        sceneSlider("Rot Speed", 5, "balls/rotation_speed", &PolyBalls::rotSpeed, 0.5),
        labelSlider("Vert Edge Size", 41, "balls/vert_edge_size", '[', ']', &R::vertEdgeSize, 0.3),
        labelSlider("Poly Size", 77, "balls/polyhedron_size", '-', '=', &R::polySize, 3.0),
        labelSlider("Explode", 113, "balls/explode", '\'', '#', &R::explode, 5.0),
        labelSlider("Rotate", 149, "balls/rotate", 'l', ';', &R::spin, 1.0),
        check("Unit Sphere", 188, "balls/unit_sphere", 'z', &R::unitSphere),
        check("Wire Frame", 208, "balls/wire_frame", 'w', &R::wireFrame),
        check("Transparency", 228, "balls/transparency", 'y', &R::transparent),
        check("Textures", 248, "balls/textures", 'x', &R::textured),
        button("COLOR RANDOM", 5, 271, 128, "balls/color_random", 'r', &PolyBalls::randomColoursRequested),
        button("COLOR RESET", 5, 291, 128, "balls/color_reset", 'R', &PolyBalls::resetColoursRequested),
        typeCheck("94", 5, 314, "balls/z94", '9', 12),
        typeCheck("A1", 38, 314, "balls/z01", '0', 13),
        typeCheck("A3", 71, 314, "balls/z03", '0', 14),
        button("ALL", 104, 314, 29, "balls/all", '`', &PolyBalls::allTypesRequested),
        typeCheck("81", 5, 334, "balls/z81", '8', 8),
        typeCheck("83", 38, 334, "balls/z83", '8', 9),
        typeCheck("91", 71, 334, "balls/z91", '9', 10),
        typeCheck("92", 104, 334, "balls/z92", '9', 11),
        typeCheck("61", 5, 354, "balls/z61", '6', 4),
        typeCheck("71", 38, 354, "balls/z71", '7', 5),
        typeCheck("72", 71, 354, "balls/z72", '7', 6),
        typeCheck("73", 104, 354, "balls/z73", '7', 7),
        typeCheck("31", 5, 374, "balls/z31", '3', 0),
        typeCheck("41", 38, 374, "balls/z41", '4', 1),
        typeCheck("51", 71, 374, "balls/z51", '5', 2),
        typeCheck("52", 104, 374, "balls/z52", '5', 3),
        checkSlider("Unif Net", 397, "balls/uniform_net", 'n', &R::styleUN, &R::netAmount, PanelRole::UnifNet),
        checkSlider("Unif Trunc", 433, "balls/uniform_trunc", 't', &R::styleUT, &R::truncAmount, PanelRole::UnifTrunc),
        checkSlider("Unif Morph", 469, "balls/uniform_morph", 'm', &R::styleUD, &R::morphAmount, PanelRole::UnifMorph),
        check("DUAL", 505, "balls/dual", 'U', &R::styleD, PanelRole::Dual),
        check("UNIF", 525, "balls/uniform", 'u', &R::styleU, PanelRole::Unif),
        button("PREV", 5, 548, 62, "balls/prev", ',', &PolyBalls::prevRequested),
        button("NEXT", 71, 548, 62, "balls/next", '.', &PolyBalls::nextRequested),
    };
    return rows;
}

const std::vector<SheetRow>& sheetRows() {
    static const std::vector<SheetRow> rows = {
        {"Style U", "balls/uniform_style", 525, &R::drawFacesU, &R::drawEdgesU, &R::drawVertsU,
         &R::modesU, 2, nullptr, nullptr, noKey},
        {"Style D", "balls/dual_style", 505, &R::drawFacesD, &R::drawEdgesD, &R::drawVertsD,
         &R::modesD, 2, nullptr, nullptr, noKey},
        {"Style UD", "balls/unif_dual_style", 485, &R::drawFacesUD, &R::drawEdgesUD, &R::drawVertsUD,
         &R::modesUD, 3, &R::animateMorph, &R::morphStep, 'M'},
        {"Style UT", "balls/unif_trunc_style", 449, &R::drawFacesUT, &R::drawEdgesUT, &R::drawVertsUT,
         &R::modesUT, 2, &R::animateTrunc, &R::truncStep, 'T'},
        {"Style UN", "balls/unif_net_style", 413, &R::drawFacesUN, &R::drawEdgesUN, &R::drawVertsUN,
         &R::modesUN, 2, &R::animateNet, &R::netStep, 'N'},
    };
    return rows;
}
