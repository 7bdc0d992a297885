// The scene table as the shell reads it: the four scenes in the order of SceneKind, each with
// its report prefix and every callback, and the prefix the OpenGL error lines take.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/globals.h"
#include "scenes/scene_table.h"
#include "shell/scene_dispatch.h"

namespace {

TEST(SceneTable, FourScenesInKindOrderWithEveryCallback) {
    ASSERT_EQ(sceneTableSize, 4);
    const struct {
        SceneKind kind;
        const char* name;
        const char* prefix;
    } expected[] = {{PolyBallsScene, "PolyBalls", "Poly Balls   : "},
                    {SolarSystemScene, "SolarSystem", "Solar System : "},
                    {PolyGridScene, "PolyGrid", "             : "},
                    {PolyPaintScene, "PolyPaint", "             : "}};
    for (const auto& e : expected) {
        const SceneEntry& entry = sceneTable[e.kind];
        EXPECT_STREQ(entry.name, e.name);
        EXPECT_STREQ(entry.reportPrefix, e.prefix);
        EXPECT_EQ(std::strlen(entry.reportPrefix), 15u);
        void (*callbacks[])(void*) = {entry.display3D,   entry.display2D, entry.keyDown, entry.keyUp, entry.mouseButton,
                                      entry.mouseMotion, entry.reshape,   entry.idle,    entry.timer, entry.leave};
        EXPECT_NE(entry.create, nullptr) << e.name;
        EXPECT_NE(entry.describe, nullptr) << e.name;
        for (auto* callback : callbacks) EXPECT_NE(callback, nullptr) << e.name;
    }
}

TEST(SceneTable, ErrorLinesTakeTheActiveScenesPrefix) {
    const struct {
        int scene;
        const char* prefix;
    } cases[] = {{0, "Poly Balls   : "},
                 {1, "Solar System : "},
                 {2, "             : "},
                 {3, "             : "},
                 {7, "             : "}};
    for (const auto& c : cases) {
        activeScene = static_cast<SceneKind>(c.scene);
        EXPECT_STREQ(activeSceneReportPrefix(), c.prefix) << c.scene;
    }
    activeScene = PolyBallsScene;
}

}  // namespace
