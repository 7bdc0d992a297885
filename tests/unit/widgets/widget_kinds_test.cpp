#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/unit/shell/report_fixture.h"
#include "widget_events.h"
#include "widgets/button_item.h"
#include "widgets/check_item.h"
#include "widgets/cycle_item.h"
#include "widgets/label_item.h"
#include "widgets/text_item.h"

namespace {

class WidgetKindsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        activations = 0;
    }
};

TEST_F(WidgetKindsTest, TextItemTakesThreeHundredCharacters) {
    const std::string longest(300, 'x');
    TextItem item(5, 5, longest.c_str());
    EXPECT_EQ(item.length, 300);
    EXPECT_EQ(std::string(item.text), longest);
    EXPECT_FALSE(item.highlightEnabled);
    EXPECT_EQ(item.glyphWidths, nullptr);
    item.setText("fps");
    EXPECT_EQ(item.length, 3);
    EXPECT_STREQ(item.text, "fps");
}

TEST_F(WidgetKindsTest, TextItemWithThreeHundredAndOneCharactersIsFatal) {
    const std::string tooLong = std::string(300, 'y') + "z";
    ScratchReport report("textitem301");
    EXPECT_EXIT(
        {
            TextItem item(5, 5, "ok");
            item.setText(tooLong.c_str());
            std::exit(3);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(report.text(), "TextItem string too long : " + std::string(40, 'y') + "... (301 characters)\n");
}

TEST_F(WidgetKindsTest, PassiveItemsIgnoreMouseAndKeys) {
    TextItem text(100, 200, "t");
    LabelItem label(100, 200, "label");
    EXPECT_STREQ(label.text, "label");
    EXPECT_EQ(label.length, 5);
    EXPECT_FALSE(label.highlightEnabled);
    for (MenuItem* item : {static_cast<MenuItem*>(&text), static_cast<MenuItem*>(&label)}) {
        item->onActivate = countActivation;
        item->hotkey = 32;
        moveTo(*item, 150, 208);
        press(*item);
        release(*item);
        keyEvent(*item, 32, -1);
        item->forceTrigger();
        EXPECT_FALSE(item->hover);
        EXPECT_EQ(item->flash, 0);
    }
    EXPECT_EQ(activations, 0);
}

TEST_F(WidgetKindsTest, GlyphCellsFoldLowerCaseAndSkipWhatTheFontLacks) {
    EXPECT_EQ(glyphCell(' '), 0);
    EXPECT_EQ(glyphCell('_'), 63);
    for (char c : std::string("fps")) EXPECT_EQ(glyphCell(c), glyphCell(c - 32)) << c;
    for (int c : {0, 31, 96, 128, 129, 200, 255}) EXPECT_EQ(glyphCell(static_cast<unsigned char>(c)), -1) << c;
}

TEST_F(WidgetKindsTest, ButtonCopiesItsCaptionAndActsOnClickAndHotkey) {
    ButtonItem button(100, 200, "  Snapshot  F12");
    EXPECT_STREQ(button.text, "  Snapshot  F12");
    EXPECT_EQ(button.length, 15);
    button.onActivate = countActivation;
    button.hotkey = 268;
    keyEvent(button, 268, -1);
    keyEvent(button, 268, 1);
    moveTo(button, 101, 201);
    press(button);
    release(button);
    EXPECT_EQ(activations, 2);
}

TEST_F(WidgetKindsTest, CheckItemFlipsItsFlagOncePerActivation) {
    bool flag = true;
    CheckItem check(5, 25, &flag, "FPS        F2");
    EXPECT_STREQ(check.text, "  FPS        F2");
    EXPECT_EQ(check.length, 13);
    EXPECT_TRUE(check.value);
    check.hotkey = 258;
    check.onActivate = countActivation;

    keyEvent(check, 258, -1);
    EXPECT_FALSE(flag);
    for (int i = 0; i < 20; ++i) check.tick();  // held: no repeat
    EXPECT_FALSE(flag);
    EXPECT_FALSE(check.value);
    EXPECT_EQ(check.keyHeld, 1);
    keyEvent(check, 258, 1);
    EXPECT_FALSE(flag);
    EXPECT_EQ(check.keyHeld, 0);
    EXPECT_EQ(activations, 1);

    moveTo(check, 50, 30);
    press(check);
    release(check);
    EXPECT_TRUE(flag);
    check.forceTrigger();
    EXPECT_FALSE(flag);
    EXPECT_EQ(activations, 3);
}

TEST_F(WidgetKindsTest, CheckItemRereadsItsFlagOnEveryTick) {
    bool flag = false;
    CheckItem check(5, 5, &flag, "Mouse      F3");
    flag = true;  // changed by its owner
    EXPECT_FALSE(check.value);
    check.tick();
    EXPECT_TRUE(check.value);
    check.activate();
    EXPECT_FALSE(flag);
    bool unbound = false;
    check.boundFlag = &unbound;
    check.activate();
    EXPECT_TRUE(unbound);
}

TEST_F(WidgetKindsTest, CycleItemStepsThroughItsValues) {
    int mode = 2;
    CycleItem cycle(5, 5, &mode, 3, "Faces");
    EXPECT_STREQ(cycle.text, "  Faces");
    EXPECT_EQ(cycle.length, 5);
    EXPECT_EQ(cycle.value, 2);
    cycle.activate();
    EXPECT_EQ(cycle.value, 0);
    EXPECT_EQ(mode, 0);
    cycle.hotkey = 'c';
    keyEvent(cycle, 'c', -1);
    keyEvent(cycle, 'c', 1);
    EXPECT_EQ(mode, 1);

    mode = 7;  // the owner writes outside the range
    cycle.tick();
    EXPECT_EQ(cycle.value, 1);
    EXPECT_EQ(mode, 7);
    cycle.activate();
    EXPECT_EQ(mode, 2);

    int big = 15;
    CycleItem wide(5, 5, &big, 20, "Shape");
    EXPECT_EQ(cycleDigit(wide.value), '5');
    EXPECT_EQ(cycleDigit(3), '3');
    EXPECT_EQ(cycleDigit(-1), '-');
}

}  // namespace
