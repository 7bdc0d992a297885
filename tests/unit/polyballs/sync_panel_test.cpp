// The buttons' requests and the catalogue stepping, carried out by syncPanel, and the style
// sheets' face colour selectors following their Shade values.
#include <gtest/gtest.h>

#include <cstring>

#include "scene_fixture.h"
#include "widgets/check_item.h"
#include "widgets/cycle_item.h"
#include "widgets/text_item.h"

namespace {

using SyncPanel = SceneTest;

std::string modelName(int index) { return testCatalogue()->getPoly(index)->name; }

TEST_F(SyncPanel, NextAndPrevStepWithWrapAroundAndNameTheModel) {
    const int last = testCatalogue()->modelCount - 1;
    ASSERT_EQ(last, 108);
    ASSERT_NE(modelName(0), modelName(last));

    scene->prevRequested = true;
    scene->syncPanel();
    EXPECT_FALSE(scene->prevRequested);
    EXPECT_EQ(r()->modelIndex, last);
    EXPECT_EQ(r()->model, testCatalogue()->getPoly(last));
    EXPECT_EQ(scene->nameText->text, modelName(last));
    EXPECT_EQ(scene->nameText->length, static_cast<int>(modelName(last).size()));

    scene->nextRequested = true;
    scene->syncPanel();
    EXPECT_FALSE(scene->nextRequested);
    EXPECT_EQ(r()->modelIndex, 0);
    EXPECT_EQ(scene->nameText->text, modelName(0));

    scene->nextRequested = true;
    scene->syncPanel();
    EXPECT_EQ(r()->modelIndex, 1);
    EXPECT_EQ(scene->nameText->text, modelName(1));
}

TEST_F(SyncPanel, SteppingOpensTheFiltersAndKeepsEveryOtherSetting) {
    r()->typeVisible[0] = false;
    r()->typeVisible[13] = false;
    r()->style(Style::Dual).on = true;
    r()->polySize = 1.5;
    r()->style(Style::Uniform).modes.shade = 1;
    scene->nextRequested = true;
    scene->syncPanel();
    for (int shape = 0; shape < 15; ++shape) EXPECT_TRUE(r()->typeVisible[shape]) << shape;
    EXPECT_TRUE(r()->style(Style::Dual).on);
    EXPECT_EQ(r()->polySize, 1.5);
    EXPECT_EQ(r()->style(Style::Uniform).modes.shade, 1);
}

TEST_F(SyncPanel, EachRequestIsCarriedOutOnceAndCleared) {
    // ALL
    for (bool& visible : r()->typeVisible) visible = false;
    scene->allTypesRequested = true;
    scene->syncPanel();
    EXPECT_FALSE(scene->allTypesRequested);
    for (int shape = 0; shape < 15; ++shape) EXPECT_TRUE(r()->typeVisible[shape]) << shape;
    EXPECT_EQ(r()->modelIndex, 0);

    // COLOR RANDOM: shape, face and pair colours all change.
    float shape[4], face[4], pair[4];
    std::memcpy(shape, r()->typeColour[4], sizeof shape);
    std::memcpy(face, r()->faceColour[7], sizeof face);
    std::memcpy(pair, r()->pairColour[2][3], sizeof pair);
    scene->randomColoursRequested = true;
    scene->syncPanel();
    EXPECT_FALSE(scene->randomColoursRequested);
    EXPECT_NE(std::memcmp(shape, r()->typeColour[4], sizeof shape), 0);
    EXPECT_NE(std::memcmp(face, r()->faceColour[7], sizeof face), 0);
    EXPECT_NE(std::memcmp(pair, r()->pairColour[2][3], sizeof pair), 0);
    EXPECT_EQ(r()->pairColour[2][3][0], r()->pairColour[3][2][0]);

    // COLOR RESET: the fixed colours and modes, with the dual's faces coloured per face.
    r()->style(Style::Dual).modes.faceMode = 3;
    r()->style(Style::Morph).modes.shade = 0;
    r()->style(Style::Uniform).modes.edgeMode = 2;
    std::memcpy(face, r()->faceColour[7], sizeof face);
    scene->resetColoursRequested = true;
    scene->syncPanel();
    EXPECT_FALSE(scene->resetColoursRequested);
    EXPECT_EQ(r()->typeColour[0][0], 1.0f);
    EXPECT_EQ(r()->typeColour[0][1], 0.0f);
    EXPECT_EQ(r()->typeColour2[0][1], 1.0f);
    EXPECT_EQ(r()->style(Style::Dual).modes.faceMode, 1);
    EXPECT_EQ(r()->style(Style::Morph).modes.shade, 2);
    EXPECT_EQ(r()->style(Style::Uniform).modes.edgeMode, 0);
    EXPECT_EQ(std::memcmp(face, r()->faceColour[7], sizeof face), 0);

    // Nothing raised: nothing happens.
    std::memcpy(shape, r()->typeColour[4], sizeof shape);
    scene->syncPanel();
    EXPECT_EQ(r()->modelIndex, 0);
    EXPECT_EQ(std::memcmp(shape, r()->typeColour[4], sizeof shape), 0);
}

TEST_F(SyncPanel, ShadeDecidesBetweenOneAndTwoFaceColourSelectors) {
    PolyRenderable* p = r();
    ColourModes* modes[5] = {&p->style(Style::Uniform).modes, &p->style(Style::Dual).modes,
                             &p->style(Style::Morph).modes, &p->style(Style::Truncation).modes,
                             &p->style(Style::Net).modes};
    struct Case {
        int sheet;  // 0-based
        int shade;
        bool twoColours;
    };
    const Case cases[] = {
        {0, 0, false}, {0, 1, true},  {1, 0, false}, {1, 1, true},  {2, 0, false}, {2, 1, true},
        {2, 2, false}, {3, 0, false}, {3, 1, true},  {4, 0, false}, {4, 1, true},
    };
    for (const Case& c : cases) {
        modes[c.sheet]->shade = c.shade;
        scene->syncPanel();
        const SheetSelectors& s = scene->sheetSelectors[c.sheet];
        EXPECT_EQ(s.colF->hideLevel, c.twoColours ? 2 : 0) << c.sheet + 1 << " shade " << c.shade;
        EXPECT_EQ(s.colF1->hideLevel, c.twoColours ? 0 : 2) << c.sheet + 1 << " shade " << c.shade;
        EXPECT_EQ(s.colF2->hideLevel, c.twoColours ? 0 : 2) << c.sheet + 1 << " shade " << c.shade;
    }
}

TEST_F(SyncPanel, ClickingShadeOnTheShownSheetSwapsItsSelectorsAtOnce) {
    scene->styleSheetCycle->value = 1;  // sheet U: Shade at (137, 505)
    click(200, 513);
    EXPECT_EQ(r()->style(Style::Uniform).modes.shade, 1);
    EXPECT_EQ(scene->sheetSelectors[0].colF->hideLevel, 2);
    EXPECT_EQ(scene->sheetSelectors[0].colF1->hideLevel, 0);
    // COL F2 now takes clicks in its place and steps faceMode2.
    click(250, 493);
    EXPECT_EQ(r()->style(Style::Uniform).modes.faceMode2, 1);
    EXPECT_EQ(r()->style(Style::Uniform).modes.faceMode, 0);
    click(200, 513);
    EXPECT_EQ(r()->style(Style::Uniform).modes.shade, 0);
    EXPECT_EQ(scene->sheetSelectors[0].colF->hideLevel, 0);
}

TEST_F(SyncPanel, ButtonsAndTheirKeysRaiseTheRequests) {
    click(100, 556);  // NEXT
    EXPECT_EQ(r()->modelIndex, 1);
    EXPECT_EQ(scene->nameText->text, modelName(1));
    tap('.');
    EXPECT_EQ(r()->modelIndex, 2);
    click(30, 556);  // PREV
    tap(',');
    tap(',');
    EXPECT_EQ(r()->modelIndex, 108);
    EXPECT_EQ(scene->nameText->text, modelName(108));
    EXPECT_FALSE(scene->nextRequested || scene->prevRequested);

    r()->style(Style::Dual).modes.faceMode = 0;
    tap('R');
    EXPECT_EQ(r()->style(Style::Dual).modes.faceMode, 1);
    for (bool& visible : r()->typeVisible) visible = false;
    click(118, 322);  // ALL
    EXPECT_TRUE(r()->typeVisible[0] && r()->typeVisible[14]);
}

TEST_F(SyncPanel, HiddenPanelTakesNoClicksButStillItsKeys) {
    click(50, 600 - 21 + 8);  // the Main Menu check box in the top row
    ASSERT_FALSE(scene->mainMenuCheck->value);
    click(100, 556);  // where NEXT was
    EXPECT_EQ(r()->modelIndex, 0);
    tap('.');
    EXPECT_EQ(r()->modelIndex, 1);
    tap('U');
    EXPECT_TRUE(r()->style(Style::Dual).on);
    click(50, 600 - 21 + 8);
    EXPECT_TRUE(scene->mainMenuCheck->value);
    click(100, 556);
    EXPECT_EQ(r()->modelIndex, 2);
}

}  // namespace
