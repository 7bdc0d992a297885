// Dragging the panel's sliders through the scene, off the panel as users do.
#include "scene_fixture.h"

namespace {

using PanelDrag = SceneTest;

// Rot Speed's track runs along y 5..21 from x 5 to 133, over 0..0.5. A drag flung off either end
// in one motion event leaves the speed at that end.
TEST_F(PanelDrag, RotSpeedDraggedOffAnEndTakesThatEnd) {
    const struct {
        int toX;
        double speed;
    } cases[] = {{0, 0.0}, {3, 0.0}, {400, 0.5}};
    for (const auto& c : cases) {
        scene->rotSpeed = 0.15;
        moveTo(70, 13);
        setLeft(true);
        moveTo(c.toX, 13);
        EXPECT_DOUBLE_EQ(scene->rotSpeed, c.speed) << "to x " << c.toX;
        setLeft(false);
    }
}

}  // namespace
