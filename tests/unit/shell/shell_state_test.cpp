#include <gtest/gtest.h>

#include <string>

#include "base/frame_meter.h"
#include "base/gl_error_report.h"
#include "base/globals.h"
#include "base/message_box_layout.h"
#include "report_fixture.h"

namespace {

TEST(GLErrorReport, TwentyLinesThenTheLimitLineThenSilence) {
    ScratchReport report("glerrors");
    glErrorCount = 0;
    for (int frame = 0; frame < 30; ++frame) reportGLError("             : ", "invalid enumerant");
    std::string expected;
    for (int i = 0; i < 20; ++i) expected += "             : invalid enumerant\n";
    expected += "\nToo many OpenGL errors! No more reporting.\n\n";
    EXPECT_EQ(report.text(), expected);
    EXPECT_EQ(glErrorCount, -1);
    EXPECT_FALSE(glErrorReportingOn());
    glErrorCount = 0;
}

TEST(FrameMeter, FifteenFrameWindowStartsAgainstZeros) {
    AppState app;
    frameMeterStep(&app, 100);  // first frame: compared with the initial zero sample
    EXPECT_EQ(app.frameIndex, 1);
    EXPECT_DOUBLE_EQ(app.fps, 150.0);
    EXPECT_STREQ(app.fpsText, "150.00");
    for (int i = 2; i <= 15; ++i) frameMeterStep(&app, 100 * i);
    EXPECT_EQ(app.frameIndex, 0);
    EXPECT_DOUBLE_EQ(app.fps, 15000.0 / 1500);
    frameMeterStep(&app, 1600);  // the sample of 15 frames ago is 100
    EXPECT_DOUBLE_EQ(app.fps, 10.0);
    EXPECT_STREQ(app.fpsText, " 10.00");
    AppState still;
    frameMeterStep(&still, 0);  // no time passed: a finite text all the same
    EXPECT_STREQ(still.fpsText, "  >999");
}

TEST(AppState, DerivedFields) {
    AppState app;
    app.width = 300;
    app.height = 201;
    app.pointerX = 299;
    app.pointerY = 100;
    app.recomputeDerived();
    EXPECT_EQ(app.maxSide, 300);
    EXPECT_EQ(app.minSide, 201);
    EXPECT_DOUBLE_EQ(app.pointerXNorm, 1.0);
    EXPECT_DOUBLE_EQ(app.pointerYNorm, 0.5);
}

TEST(MessageBoxLayout, LinesAndTabs) {
    auto lines = messageLines("a\tb\n   -x#\t Width.\n\nend\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "a       b");
    EXPECT_EQ(lines[1], "   -x#   Width.");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "end");
    EXPECT_EQ(messageLines(nullptr).size(), 1u);
}

}  // namespace
