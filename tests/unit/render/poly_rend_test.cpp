// The renderable list: slot and model bookkeeping and the texts it ends the program with.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "base/report_log.h"
#include "model/poly_catalogue.h"
#include "render/poly_rend.h"
#include "render/poly_renderable.h"
#include "tests/support/fatal_report.h"

namespace {

// One catalogue serves all tests here, so they may compare model pointers with its polys entries
// directly.
PolyCatalogue* catalogue() {
    static PolyCatalogue* loaded = new PolyCatalogue(109, ZV_DATA_DIR "/uniforms");
    return loaded;
}

// A negative slot is a range error, while an empty one is reported as NULL. Too large a slot is no
// error in itself: setAxis(5) on three slots wraps to slot 2 and fails because that is empty.
TEST(PolyRend, EndsTheProgramOnNegativeOrEmptySlots) {
    PolyCatalogue* cat = catalogue();
    struct Case {
        const char* name;
        std::function<void(PolyRend&)> call;
        const char* text;
    };
    // The unset cases name getPolyRendPtr because the active slot starts at -1 and is passed on to
    // it. The last case likewise fails in the lookup that setEntryModel makes.
    const Case cases[] = {
        {"activeRange", [](PolyRend& l) { l.setActive(-1); }, "PolyRend::setActive(i) range error\n"},
        {"activeNull", [](PolyRend& l) { l.setActive(2); }, "PolyRend::setActive(i) i is NULL\n"},
        {"axisRange", [](PolyRend& l) { l.setAxis(-3); }, "PolyRend::setAxis(i) range error\n"},
        {"axisNull", [](PolyRend& l) { l.setAxis(5); }, "PolyRend::setAxis(i) i is NULL\n"},
        {"ptrRange", [](PolyRend& l) { l.getPolyRendPtr(-1); }, "PolyRend::getPolyRendPtr(i) range error\n"},
        {"ptrNull", [](PolyRend& l) { l.getPolyRendPtr(1); }, "PolyRend::getPolyRendPtr(i) i is NULL\n"},
        {"activeUnset", [](PolyRend& l) { l.getActivePtr(); }, "PolyRend::getPolyRendPtr(i) range error\n"},
        {"nextUnset", [](PolyRend& l) { l.nextModel(); }, "PolyRend::getPolyRendPtr(i) range error\n"},
        {"entryNull", [](PolyRend& l) { l.setEntryModel(2, 4); }, "PolyRend::getPolyRendPtr(i) i is NULL\n"},
    };
    for (const Case& c : cases) {
        // Three slots; slot 0 filled, 1 and 2 empty.
        auto body = [&] {
            // A fresh list for each case keeps the active and axis slots unset, which activeUnset
            // and nextUnset depend on.
            PolyRend list(cat, 3);
            list.createEntry(0, 0);
            c.call(list);
        };
        // The captured report carries one more newline than the message itself.
        EXPECT_EQ(fatalReport(c.name, body), std::string(c.text) + "\n") << c.name;
    }
}

// With a single slot, every index from 0 up wraps to slot 0, so the calls below may pass 1, 4 or
// 7.
TEST(PolyRend, WrapsSlotsAndModels) {
    PolyCatalogue* cat = catalogue();
    PolyRend one(cat, 1);
    EXPECT_EQ(one.getCount(), 1);
    EXPECT_EQ(one.activeSlot, -1);
    EXPECT_EQ(one.axisSlot, -1);
    EXPECT_EQ(one.modelCount, 109);
    // Here a negative slot is ignored without ending the program, and the slot stays empty.
    one.createEntry(-1, 7);
    EXPECT_EQ(one.slots[0], nullptr);
    one.createEntry(0, 200);
    one.setActive(1);
    EXPECT_EQ(one.activeSlot, 0);
    one.setAxis(4);
    EXPECT_EQ(one.axisSlot, 0);

    PolyRenderable* r = one.getActivePtr();
    EXPECT_EQ(r, one.getPolyRendPtr(7));
    EXPECT_EQ(r->model, cat->polys[91]);
    // The index is stored as given, and only the model lookup wraps it: 200 - 109 = 91.
    EXPECT_EQ(r->modelIndex, 200);
    one.nextModel();
    // Stepping does reduce the stored index: 200 + 1 = 201, and 201 - 109 = 92.
    EXPECT_EQ(r->modelIndex, 92);
    EXPECT_EQ(r->model, cat->polys[92]);

    one.setActiveModel(0);
    EXPECT_EQ(r->model, cat->polys[0]);
    // Stepping back from 0 must give 108 and not a negative index; the step forward then returns
    // to 0.
    one.prevModel();
    EXPECT_EQ(r->modelIndex, 108);
    EXPECT_EQ(r->model, cat->polys[108]);
    one.nextModel();
    EXPECT_EQ(r->modelIndex, 0);
}

TEST(PolyRend, EntryModelChangesOnlyTheModel) {
    PolyCatalogue* cat = catalogue();
    PolyRend list(cat, 4);
    for (int i = 0; i < 4; ++i) list.createEntry(i, i);
    list.createEntry(5, 30);  // slot 5 mod 4: replaces slot 1
    // Fetched only after slot 1 has been refilled, so that it points to the renderable now in the
    // list.
    PolyRenderable* r = list.getPolyRendPtr(1);
    EXPECT_EQ(r->model, cat->polys[30]);
    r->polySize = 0.2;
    r->style(Style::Dual).on = true;
    r->visible = false;
    float colour = r->faceColour[17][1];
    // A negative slot is ignored here too, unlike an empty slot, which ends the program.
    list.setEntryModel(-1, 3);
    EXPECT_EQ(r->model, cat->polys[30]);
    // Both numbers wrap: slot 9 mod 4 is 1 and model 111 mod 109 is 2, though modelIndex keeps
    // 111.
    list.setEntryModel(9, 111);
    EXPECT_EQ(r->model, cat->polys[2]);
    EXPECT_EQ(r->modelIndex, 111);
    EXPECT_EQ(r->polySize, 0.2);
    EXPECT_TRUE(r->style(Style::Dual).on);
    EXPECT_FALSE(r->visible);
    EXPECT_EQ(r->faceColour[17][1], colour);
}

}  // namespace
