// The three menu fonts: 256 x 64 grids of 16 x 16 cells for the characters 32..95, measured the
// way the program measures them: along the eighth pixel row of each cell from its top, count the
// pixels from the cell's left edge whose red, green and blue are all non-zero.
#include <gtest/gtest.h>

#include "scenes/polyballs/panel_layout.h"
#include "tests/pictures/tga_reader.h"

namespace {

int measure(const TgaPair& p, int cell) {
    int r = cell / 16, c = cell % 16;
    int row = 64 - 8 - 16 * r;
    if (p.red(16 * c, row) == 0) return 0;
    int w = 0;
    while (w < 16 && p.red(16 * c + w, row) && p.green(16 * c + w, row) && p.blue(16 * c + w, row)) ++w;
    return w;
}

class Font : public testing::TestWithParam<const char*> {};

TEST_P(Font, GlyphWidthsFitTheLetters) {
    TgaPair p = readTgaPair(std::string(ZV_DATA_DIR) + "/" + GetParam());
    ASSERT_TRUE(p.ok()) << p.problem;
    ASSERT_EQ(p.width, 256);
    ASSERT_EQ(p.height, 64);
    for (int ch = 32; ch < 96; ++ch) {
        int cell = ch - 32;
        int w = measure(p, cell);
        SCOPED_TRACE(std::string("character '") + static_cast<char>(ch) + "' width " + std::to_string(w));
        bool alnum = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z');
        if (alnum) {
            EXPECT_GE(w, 3);
            EXPECT_LE(w, 16);
        }
        EXPECT_GE(w, 2) << "every character advances the pen";
        int ink = 0, outside = 0;
        int top = 63 - 16 * (cell / 16);
        for (int row = top - 15; row <= top; ++row)
            for (int x = 0; x < 16; ++x) {
                int a = p.alphaAt(16 * (cell % 16) + x, row);
                if (a > 0) ++ink;
                // The drawn part of a glyph is its measured width; one more column may hold its shadow.
                if (a > 0 && x > w) ++outside;
            }
        if (ch != ' ') {
            EXPECT_GT(ink, 4) << "glyph has no ink";
        }
        EXPECT_EQ(outside, 0) << "glyph ink beyond its measured width";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Font, testing::Values("system/font", panelPicture::font, "paint/font"));

}  // namespace
