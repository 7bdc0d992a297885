// Panel text is drawn in the font's own colours: the same pixels whatever the current colour, and
// the current colour is left as it was for what is drawn next.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "textures/texture_loader.h"
#include "widgets/text_item.h"

namespace {

constexpr int side = 64;

std::array<GLfloat, 4> currentColour() {
    std::array<GLfloat, 4> colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    return colour;
}

// The window's pixels after drawing text in the given current colour.
std::vector<unsigned char> drawnIn(TextItem& text, const std::array<GLfloat, 4>& colour) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4fv(colour.data());
    text.draw();
    EXPECT_EQ(currentColour(), colour) << "the current colour was not restored";
    std::vector<unsigned char> pixels(side * side * 4);
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST(PanelText, GlyphsShowTheFontsOwnColoursAndLeaveTheCurrentColour) {
    loadFaceTextures();            // as the program starts: the unpack alignment set, the face pictures first
    glViewport(0, 0, side, side);  // one unit a pixel
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, side, 0, side, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    TextItem text(4, 4, "Ag8");
    text.setFont(ZV_DATA_DIR "/balls/font");
    ASSERT_TRUE(text.hasPicture) << "the font did not load";
    const std::vector<unsigned char> inRed = drawnIn(text, {1.0f, 0.0f, 0.0f, 1.0f});
    const std::vector<unsigned char> inBlue = drawnIn(text, {0.0f, 0.2f, 0.8f, 0.5f});
    EXPECT_EQ(inRed, inBlue);
    bool shown = false;
    for (size_t i = 0; i < inRed.size(); i += 4) shown = shown || inRed[i] || inRed[i + 1] || inRed[i + 2];
    EXPECT_TRUE(shown) << "no glyph was drawn";
}

}  // namespace
