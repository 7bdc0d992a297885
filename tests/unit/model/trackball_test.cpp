// The hand-held turn: the point under the pointer goes with it, a flick keeps the last speed and
// axis, a still release stops, and the keys turn in steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/trackball.h"

namespace {

constexpr double radius = 200, cx = 400, cy = 300;

void expectNear(const Vector3& a, const Vector3& b, double tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

Trackball placedBall() {
    Trackball ball;
    ball.place(cx, cy, radius);
    return ball;
}

TEST(Trackball, BallPointsLieOnTheSphereInsideAndRunOnSmoothlyOutside) {
    const Trackball ball = placedBall();
    expectNear(ball.ballPoint(cx, cy), {0, 0, 1}, 1e-12, "centre");
    const double edge = radius / std::sqrt(2.0);
    expectNear(ball.ballPoint(cx + edge, cy), {std::sqrt(0.5), 0, std::sqrt(0.5)}, 1e-12, "where the sheet meets");
    expectNear(ball.ballPoint(cx + edge - 0.01, cy), ball.ballPoint(cx + edge + 0.01, cy), 1e-4, "no jump there");
    const Vector3 far = ball.ballPoint(cx, cy + 50 * radius);
    EXPECT_NEAR(far.x * far.x + far.y * far.y + far.z * far.z, 1, 1e-12);
    EXPECT_GT(far.y, 0.99);
}

TEST(Trackball, ADragOfKnownPixelsGivesAKnownTurn) {
    Trackball ball = placedBall();
    ball.press(cx, cy, 0);
    ball.drag(cx + 100, cy, 0.1);  // half the radius to the right: asin(1/2) = 30 degrees about +y
    const RigidMotion& turn = ball.turn();
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const double expected[3][3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(turn.turn[i][j], expected[i][j], 1e-12) << i << ' ' << j;
}

// Whatever the path, many small movements carry the point first under the pointer to where the
// pointer ends; inside the ball that is the point under the pointer.
TEST(Trackball, ThePointUnderThePointerFollowsIt) {
    const struct {
        double x0, y0, x1, y1;
    } drags[] = {{400, 300, 480, 360}, {350, 220, 300, 390}, {260, 300, 530, 300}, {300, 250, 480, 420}};
    for (const auto& d : drags) {
        Trackball ball = placedBall();
        const Vector3 start = ball.ballPoint(d.x0, d.y0);
        ball.press(d.x0, d.y0, 0);
        for (int step = 1; step <= 37; ++step) {
            const double f = step / 37.0;
            ball.drag(d.x0 + f * (d.x1 - d.x0) + 7 * std::sin(f * 9), d.y0 + f * (d.y1 - d.y0), f);
        }
        ball.drag(d.x1, d.y1, 1.0);
        expectNear(ball.turn().turned(start), ball.ballPoint(d.x1, d.y1), 1e-9, "start point follows");
    }
}

TEST(Trackball, AFlickKeepsTurningAtTheLastSpeedAndAStillReleaseStops) {
    // 6.25 pixels every 1/64 s to the right, through the centre, released at once.
    Trackball flicked = placedBall();
    flicked.press(cx - 50, cy, 0.0);
    for (int i = 1; i <= 16; ++i) flicked.drag(cx - 50 + 6.25 * i, cy, i / 64.0);
    flicked.release(0.26);
    ASSERT_TRUE(flicked.spinning());
    EXPECT_FALSE(flicked.held());
    // The movements of the last 0.1 s: from x +12.5 (at 10/64 s) to +50 (at 16/64 s).
    const double degrees = (std::asin(50 / radius) - std::asin(12.5 / radius)) * 180 / M_PI;
    EXPECT_NEAR(flicked.spinDegreesPerPass(), degrees / (6 / 64.0) / Trackball::passesPerSecond, 1e-9);
    expectNear(flicked.spinAxis(), {0, flicked.spinAxis().y, 0}, 1e-12, "about the vertical");
    EXPECT_GT(flicked.spinAxis().y, 0);
    const Vector3 front = flicked.turn().turned({0, 0, 1});
    flicked.step();
    const Vector3 after = flicked.turn().turned({0, 0, 1});
    const double moved = std::acos(front.x * after.x + front.y * after.y + front.z * after.z) * 180 / M_PI;
    EXPECT_NEAR(moved, flicked.spinDegreesPerPass(), 1e-9);

    flicked.press(cx, cy, 1.0);
    EXPECT_FALSE(flicked.spinning()) << "a press takes hold of a flicked ball";

    Trackball still = placedBall();
    still.press(cx - 50, cy, 0.0);
    for (int i = 1; i <= 16; ++i) still.drag(cx - 50 + 6.25 * i, cy, i / 64.0);
    still.release(0.25 + Trackball::flickWindow + 0.05);  // held still before letting go
    EXPECT_FALSE(still.spinning());
    const RigidMotion before = still.turn();
    still.step();
    EXPECT_EQ(std::memcmp(&before, &still.turn(), sizeof before), 0);
}

TEST(Trackball, KeysTurnAboutTheViewersAxesAndResetForgetsEverything) {
    Trackball ball = placedBall();
    ball.turnBy(90, {0, 1, 0});
    expectNear(ball.turn().turned({0, 0, 1}), {1, 0, 0}, 1e-12, "front turned to the right");
    ball.turnBy(90, {1, 0, 0});  // about the viewer's x, after the first turn
    expectNear(ball.turn().turned({0, 0, 1}), {1, 0, 0}, 1e-12, "a point on the axis stays");
    expectNear(ball.turn().turned({0, 1, 0}), {0, 0, 1}, 1e-12, "up comes forward");
    ball.reset();
    expectNear(ball.turn().turned({0, 1, 0}), {0, 1, 0}, 0, "reset");
    double m[16];
    ball.matrix(m);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0 : 0.0);
}

}  // namespace
