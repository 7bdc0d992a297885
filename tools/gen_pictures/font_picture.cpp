#include "tools/gen_pictures/font_picture.h"

#include <algorithm>

#include "tools/gen_pictures/font_face.h"

namespace {

const int kCell = 16;
const int kBaseline = 12;
const Rgba kGround{8, 8, 16, 0};  // colour under and around the glyph within its width
const Rgba kGlyphShadow{8, 8, 16, 190};

// Texts fold "|" (124) onto the backslash's cell (92), as they fold every code from 97 on. The
// program writes bars (Wythoff symbols) and never a backslash, so that cell shows the bar.
Image glyphCell(const FontFace& font, char code, Rgba colour) {
    const char c = code == '\\' ? '|' : code;
    int width = std::clamp(font.advance(c) + 1, 3, kCell);
    Image cell(kCell, kCell);
    cell.fillRect(0, 0, width, kCell, kGround);
    std::string text(1, c);
    font.draw(cell, 1, kBaseline + 1, text, kGlyphShadow);
    font.draw(cell, 0, kBaseline, text, colour);
    for (int y = 0; y < kCell; ++y)
        for (int x = width; x < kCell; ++x) {
            Rgba& p = cell.at(x, y);
            p = {0, 0, 0, p.a};
        }
    return cell;
}

}  // namespace

Image fontPicture(const std::string& fontFile, int pixelSize, Rgba colour) {
    FontFace font(fontFile, pixelSize);
    Image image(16 * kCell, 4 * kCell);
    for (int k = 0; k < 64; ++k)
        image.paste(glyphCell(font, static_cast<char>(32 + k), colour), (k % 16) * kCell, (k / 16) * kCell);
    return image;
}
