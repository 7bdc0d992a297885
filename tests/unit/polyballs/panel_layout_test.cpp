// The panel's items against the layout the viewer is documented with: kinds, places, sizes,
// captions, keys, bindings and ranges; the top row's anchoring; the order the pictures load in.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "scene_fixture.h"
#include "widgets/button_item.h"
#include "widgets/check_item.h"
#include "widgets/check_slider_item.h"
#include "widgets/cycle_item.h"
#include "widgets/label_item.h"
#include "widgets/label_slider_item.h"
#include "widgets/text_item.h"

namespace {

std::vector<MenuItem*> itemsOf(Menu& menu) {
    std::vector<MenuItem*> items;
    for (MenuNode* node = menu.first; node; node = node->next) items.push_back(node->item);
    return items;
}

enum Kind { LabelSlider, CheckSlider, Check, Button, Cycle, Label };

struct Expected {
    Kind kind;
    const char* text;
    int x, y, width, height;
    int key;             // check or button hotkey, the check of a CheckSlider
    int decKey, incKey;  // LabelSlider
    void* bound;         // the flag, or the slider's variable of a LabelSlider
    double* amount;      // the slider's variable of a CheckSlider
    double maxValue;     // sliders run from 0
    int states;          // cycle items
};

// Checks one item against its expected row; where says which row failed.
void expectItem(MenuItem* item, const Expected& e, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->x, e.x);
    EXPECT_EQ(item->y, e.y);
    EXPECT_EQ(item->width, e.width);
    EXPECT_EQ(item->height, e.height);
    switch (e.kind) {
        case LabelSlider: {
            auto* pair = dynamic_cast<LabelSliderItem*>(item);
            ASSERT_NE(pair, nullptr);
            EXPECT_STREQ(pair->label->text, e.text);
            EXPECT_EQ(pair->label->x, e.x);
            EXPECT_EQ(pair->label->y, e.y + 16);
            EXPECT_EQ(pair->slider->x, e.x);
            EXPECT_EQ(pair->slider->y, e.y);
            EXPECT_EQ(pair->slider->width, 128);
            EXPECT_EQ(pair->slider->bound, e.bound);
            EXPECT_EQ(pair->slider->minValue, 0.0);
            EXPECT_EQ(pair->slider->maxValue, e.maxValue);
            EXPECT_EQ(pair->slider->decKey, e.decKey);
            EXPECT_EQ(pair->slider->incKey, e.incKey);
            EXPECT_EQ(pair->hotkey, -1);
            break;
        }
        case CheckSlider: {
            auto* pair = dynamic_cast<CheckSliderItem*>(item);
            ASSERT_NE(pair, nullptr);
            EXPECT_STREQ(pair->check->text, (std::string("  ") + e.text).c_str());
            EXPECT_EQ(pair->check->y, e.y + 16);
            EXPECT_EQ(pair->slider->y, e.y);
            EXPECT_EQ(pair->check->bound, e.bound);
            EXPECT_EQ(pair->check->hotkey, e.key);
            EXPECT_EQ(pair->slider->bound, e.amount);
            EXPECT_EQ(pair->slider->minValue, 0.0);
            EXPECT_EQ(pair->slider->maxValue, e.maxValue);
            EXPECT_EQ(pair->slider->decKey, -1);
            EXPECT_EQ(pair->slider->incKey, -1);
            break;
        }
        case Check: {
            auto* check = dynamic_cast<CheckItem*>(item);
            ASSERT_NE(check, nullptr);
            EXPECT_STREQ(check->text, (std::string("  ") + e.text).c_str());
            EXPECT_EQ(check->bound, e.bound);
            EXPECT_EQ(check->hotkey, e.key);
            break;
        }
        case Button: {
            auto* button = dynamic_cast<ButtonItem*>(item);
            ASSERT_NE(button, nullptr);
            EXPECT_STREQ(button->text, e.text);
            EXPECT_EQ(button->boundFlag, e.bound);
            EXPECT_EQ(button->onActivate, nullptr);
            EXPECT_EQ(button->hotkey, e.key);
            break;
        }
        case Cycle: {
            auto* cycle = dynamic_cast<CycleItem*>(item);
            ASSERT_NE(cycle, nullptr);
            EXPECT_STREQ(cycle->text, (std::string("  ") + e.text).c_str());
            EXPECT_EQ(cycle->bound, e.bound);
            EXPECT_EQ(cycle->valueCount, e.states);
            EXPECT_EQ(cycle->hotkey, e.key);
            break;
        }
        case Label: {
            auto* label = dynamic_cast<LabelItem*>(item);
            ASSERT_NE(label, nullptr);
            EXPECT_STREQ(label->text, e.text);
            EXPECT_FALSE(label->highlightEnabled);
            break;
        }
    }
}

using PanelLayout = SceneTest;

TEST_F(PanelLayout, PanelItemsFollowTheTable) {
    PolyRenderable* p = r();
    PolyBalls& s = *scene;
    bool* t = p->typeVisible;
    const Expected rows[] = {
        {LabelSlider, "Rot Speed", 5, 5, 128, 32, -1, -1, -1, &s.rotSpeed, nullptr, 0.5, 0},
        {LabelSlider, "Vert Edge Size", 5, 41, 128, 32, -1, '[', ']', &p->vertEdgeSize, nullptr, 0.3, 0},
        {LabelSlider, "Poly Size", 5, 77, 128, 32, -1, '-', '=', &p->polySize, nullptr, 3.0, 0},
        {LabelSlider, "Explode", 5, 113, 128, 32, -1, '\'', '#', &p->explode, nullptr, 5.0, 0},
        {LabelSlider, "Rotate", 5, 149, 128, 32, -1, 'l', ';', &p->spin, nullptr, 1.0, 0},
        {Check, "Unit Sphere", 5, 188, 128, 16, 'z', -1, -1, &p->unitSphere, nullptr, 0, 0},
        {Check, "Wire Frame", 5, 208, 128, 16, 'w', -1, -1, &p->wireFrame, nullptr, 0, 0},
        {Check, "Transparency", 5, 228, 128, 16, 'y', -1, -1, &p->transparent, nullptr, 0, 0},
        {Check, "Textures", 5, 248, 128, 16, 'x', -1, -1, &p->textured, nullptr, 0, 0},
        {Button, "COLOR RANDOM", 5, 271, 128, 16, 'r', -1, -1, &s.randomColoursRequested, nullptr, 0, 0},
        {Button, "COLOR RESET", 5, 291, 128, 16, 'R', -1, -1, &s.resetColoursRequested, nullptr, 0, 0},
        {Check, "94", 5, 314, 29, 16, '9', -1, -1, &t[12], nullptr, 0, 0},
        {Check, "A1", 38, 314, 29, 16, '0', -1, -1, &t[13], nullptr, 0, 0},
        {Check, "A3", 71, 314, 29, 16, '0', -1, -1, &t[14], nullptr, 0, 0},
        {Button, "ALL", 104, 314, 29, 16, '`', -1, -1, &s.allTypesRequested, nullptr, 0, 0},
        {Check, "81", 5, 334, 29, 16, '8', -1, -1, &t[8], nullptr, 0, 0},
        {Check, "83", 38, 334, 29, 16, '8', -1, -1, &t[9], nullptr, 0, 0},
        {Check, "91", 71, 334, 29, 16, '9', -1, -1, &t[10], nullptr, 0, 0},
        {Check, "92", 104, 334, 29, 16, '9', -1, -1, &t[11], nullptr, 0, 0},
        {Check, "61", 5, 354, 29, 16, '6', -1, -1, &t[4], nullptr, 0, 0},
        {Check, "71", 38, 354, 29, 16, '7', -1, -1, &t[5], nullptr, 0, 0},
        {Check, "72", 71, 354, 29, 16, '7', -1, -1, &t[6], nullptr, 0, 0},
        {Check, "73", 104, 354, 29, 16, '7', -1, -1, &t[7], nullptr, 0, 0},
        {Check, "31", 5, 374, 29, 16, '3', -1, -1, &t[0], nullptr, 0, 0},
        {Check, "41", 38, 374, 29, 16, '4', -1, -1, &t[1], nullptr, 0, 0},
        {Check, "51", 71, 374, 29, 16, '5', -1, -1, &t[2], nullptr, 0, 0},
        {Check, "52", 104, 374, 29, 16, '5', -1, -1, &t[3], nullptr, 0, 0},
        {CheckSlider, "Unif Net", 5, 397, 128, 32, 'n', -1, -1, &p->styleUN, &p->netAmount, 1.0, 0},
        {CheckSlider, "Unif Trunc", 5, 433, 128, 32, 't', -1, -1, &p->styleUT, &p->truncAmount, 1.0, 0},
        {CheckSlider, "Unif Morph", 5, 469, 128, 32, 'm', -1, -1, &p->styleUD, &p->morphAmount, 1.0, 0},
        {Check, "DUAL", 5, 505, 128, 16, 'U', -1, -1, &p->styleD, nullptr, 0, 0},
        {Check, "UNIF", 5, 525, 128, 16, 'u', -1, -1, &p->styleU, nullptr, 0, 0},
        {Button, "PREV", 5, 548, 62, 16, ',', -1, -1, &s.prevRequested, nullptr, 0, 0},
        {Button, "NEXT", 71, 548, 62, 16, '.', -1, -1, &s.nextRequested, nullptr, 0, 0},
    };
    std::vector<MenuItem*> items = itemsOf(s.panelMenu);
    ASSERT_EQ(items.size(), 34u);
    ASSERT_EQ(s.panelMenu.count, 34);
    for (size_t i = 0; i < items.size(); ++i) {
        expectItem(items[i], rows[i], "panel item " + std::to_string(i + 1));
        EXPECT_EQ(items[i]->hideLevel, 0) << "panel item " << i + 1;
    }

    // The scene keeps the items its operations touch.
    EXPECT_EQ(s.unifCheck, items[31]);
    EXPECT_EQ(s.dualCheck, items[30]);
    EXPECT_EQ(s.unifMorph, items[29]);
    EXPECT_EQ(s.unifTrunc, items[28]);
    EXPECT_EQ(s.unifNet, items[27]);
    for (int shape = 0; shape < 15; ++shape)
        EXPECT_EQ(s.typeChecks[shape]->bound, &t[shape]) << "shape " << shape;
}

// The rows of one style sheet, from its top row Y down.
std::vector<Expected> sheetRows(const char* title, int y, bool* faces, bool* edges, bool* verts,
                                ColourModes& m, int shadeStates, bool* animate, double* step,
                                int animateKey) {
    std::vector<Expected> rows = {
        {Label, title, 137, y, 128, 16, -1, -1, -1, nullptr, nullptr, 0, 0},
        {Cycle, "Shade", 137, y - 20, 128, 16, -1, -1, -1, &m.shade, nullptr, 0, shadeStates},
        {Check, "Faces", 137, y - 40, 62, 16, -1, -1, -1, faces, nullptr, 0, 0},
        {Cycle, "COL F", 203, y - 40, 62, 16, -1, -1, -1, &m.faceMode, nullptr, 0, 4},
        {Cycle, "COL F1", 203, y - 40, 29, 16, -1, -1, -1, &m.faceMode, nullptr, 0, 4},
        {Cycle, "COL F2", 236, y - 40, 29, 16, -1, -1, -1, &m.faceMode2, nullptr, 0, 4},
        {Check, "Edges", 137, y - 60, 62, 16, -1, -1, -1, edges, nullptr, 0, 0},
        {Cycle, "COL E", 203, y - 60, 62, 16, -1, -1, -1, &m.edgeMode, nullptr, 0, 4},
        {Check, "Verts", 137, y - 80, 62, 16, -1, -1, -1, verts, nullptr, 0, 0},
        {Cycle, "COL V", 203, y - 80, 62, 16, -1, -1, -1, &m.vertMode, nullptr, 0, 4},
    };
    if (animate)
        rows.push_back({CheckSlider, "Animate", 137, y - 116, 128, 32, animateKey, -1, -1, animate, step, 0.2, 0});
    return rows;
}

TEST_F(PanelLayout, StyleSheetsFollowTheTable) {
    PolyRenderable* p = r();
    const std::vector<Expected> sheets[5] = {
        sheetRows("Style U", 525, &p->drawFacesU, &p->drawEdgesU, &p->drawVertsU, p->modesU, 2, nullptr, nullptr, -1),
        sheetRows("Style D", 505, &p->drawFacesD, &p->drawEdgesD, &p->drawVertsD, p->modesD, 2, nullptr, nullptr, -1),
        sheetRows("Style UD", 485, &p->drawFacesUD, &p->drawEdgesUD, &p->drawVertsUD, p->modesUD, 3,
                  &p->animateMorph, &p->morphStep, 'M'),
        sheetRows("Style UT", 449, &p->drawFacesUT, &p->drawEdgesUT, &p->drawVertsUT, p->modesUT, 2,
                  &p->animateTrunc, &p->truncStep, 'T'),
        sheetRows("Style UN", 413, &p->drawFacesUN, &p->drawEdgesUN, &p->drawVertsUN, p->modesUN, 2,
                  &p->animateNet, &p->netStep, 'N'),
    };
    Menu* menus[5] = {&scene->styleUMenu, &scene->styleDMenu, &scene->styleUDMenu, &scene->styleUTMenu,
                      &scene->styleUNMenu};
    for (int sheet = 0; sheet < 5; ++sheet) {
        std::vector<MenuItem*> items = itemsOf(*menus[sheet]);
        ASSERT_EQ(items.size(), sheets[sheet].size()) << "sheet " << sheet + 1;
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string where = "sheet " + std::to_string(sheet + 1) + " item " + std::to_string(i + 1);
            expectItem(items[i], sheets[sheet][i], where);
            // At start every Shade reads a one-colour value (0, and 2 on the morph sheet), so
            // COL F is live and COL F1, COL F2 are not.
            EXPECT_EQ(items[i]->hideLevel, i == 4 || i == 5 ? 2 : 0) << where;
        }
        EXPECT_EQ(scene->sheetSelectors[sheet].shade, items[1]);
        EXPECT_EQ(scene->sheetSelectors[sheet].colF, items[3]);
        EXPECT_EQ(scene->sheetSelectors[sheet].colF1, items[4]);
        EXPECT_EQ(scene->sheetSelectors[sheet].colF2, items[5]);
    }
}

TEST_F(PanelLayout, TopRowStaysFiveBelowTheTopEdgeWhilePanelStaysPut) {
    std::vector<MenuItem*> top = itemsOf(scene->mainMenu);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0], scene->mainMenuCheck);
    EXPECT_EQ(top[1], scene->styleSheetCycle);
    EXPECT_EQ(top[2], scene->nameText);
    EXPECT_STREQ(scene->mainMenuCheck->text, "  Main Menu");
    EXPECT_EQ(scene->mainMenuCheck->bound, nullptr);
    EXPECT_TRUE(scene->mainMenuCheck->value);
    EXPECT_STREQ(scene->styleSheetCycle->text, "  Style Sheet");
    EXPECT_EQ(scene->styleSheetCycle->valueCount, 6);
    EXPECT_EQ(scene->styleSheetCycle->value, 0);
    EXPECT_STREQ(scene->nameText->text, testCatalogue()->getPoly(0)->name.c_str());
    EXPECT_FALSE(scene->nameText->highlightEnabled);

    for (int height : {600, 300, 1024}) {
        appState->height = height;
        appState->width = height * 4 / 3;
        for (int i = 0; i < polyBallsMenuCount; ++i) menuLayout(scene->menuAt(i));
        const int xs[3] = {5, 137, 269};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(top[i]->x, xs[i]) << "height " << height;
            EXPECT_EQ(top[i]->y, height - 21) << "height " << height;
            EXPECT_EQ(top[i]->width, 128);
        }
        EXPECT_EQ(scene->unifCheck->y, 525);
        EXPECT_EQ(scene->unifCheck->x, 5);
        EXPECT_EQ(scene->sheetSelectors[0].shade->y, 505);
    }
}

// Without the pictures every load is refused with a report line naming the file, in load
// order, so the report shows the order the panel asks for its pictures.
TEST_F(PanelLayout, PicturesLoadInTheirFixedOrder) {
    const char* names[] = {
        // shared
        "slider_128", "animate", "faces", "edges", "verts", "color_face_thin", "color_face", "color_edge",
        "color_vert", "color_shade2", "color_shade3", "color_f", "color_ft", "color_ev", "border_29_16",
        "border_62_16", "border_128_16", "border_128_32",
        // top row
        "poly_menu", "style_sheet", "font",
        // panel
        "rotation_speed", "vert_edge_size", "polyhedron_size", "explode", "rotate", "unit_sphere",
        "wire_frame", "transparency", "textures", "color_random", "color_reset", "z94", "z01", "z03", "all",
        "z81", "z83", "z91", "z92", "z61", "z71", "z72", "z73", "z31", "z41", "z51", "z52", "uniform_net",
        "uniform_trunc", "uniform_morph", "dual", "uniform", "prev", "next",
        // style sheet titles
        "uniform_style", "dual_style", "unif_dual_style", "unif_trunc_style", "unif_net_style"};
    std::string expected;
    for (const char* name : names) expected += std::string("Missing or wrong size color texture file balls/") + name + ".tga\n";

    std::ifstream in(reportPath());
    std::string line, loads;
    while (std::getline(in, line))
        if (line.find("texture file") != std::string::npos) loads += line + "\n";
    EXPECT_EQ(loads, expected);
}

}  // namespace
