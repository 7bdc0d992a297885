#include "widgets/text_item.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/fatal_error.h"
#include "base/globals.h"
#include "base/make_array.h"
#include "textures/texture_loader.h"
#include "textures/tga/glyph_widths.h"
#include "widgets/item_drawing.h"

TextItem::TextItem(int x, int y, const char* text) : MenuItem(x, y) {
    MakeArray1(this->text, textItemCapacity);
    highlightEnabled = false;
    setText(text);
}

TextItem::~TextItem() { std::free(text); }

void TextItem::setText(const char* s) {
    if (!s) s = "";
    const size_t n = std::strlen(s);
    if (n > static_cast<size_t>(textItemMaxLength)) {
        // The start of the text names it; the rest, however long, stays out of the report.
        const std::string shown = std::string(s, 40) + "... (" + std::to_string(n) + " characters)";
        fatalError("TextItem string too long : ", shown.c_str());
    }
    std::memcpy(text, s, n + 1);
    length = static_cast<int>(n);
}

void TextItem::setFont(const char* name) {
    if (hasPicture) return;
    hasPicture = true;
    picture = loadFontTexture(name, glyphWidths);
    if (picture == -1) hasPicture = false;
}

int glyphCell(unsigned char c) {
    int code = c;
    if (code > 128)
        code = 0;
    else if (code > 96)
        code -= 32;
    if (code < 32 || code >= 32 + fontGlyphCount) return -1;
    return code - 32;
}

static void drawGlyphs(const TextItem& item) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    bindPicture(item.picture);
    glBegin(GL_QUADS);
    int pen = item.x;
    for (int i = 0; i < item.length; ++i) {
        const int cell = glyphCell(static_cast<unsigned char>(item.text[i]));
        if (cell < 0) continue;
        const int c = cell + 32;
        const int w = item.glyphWidths[cell];
        const float s0 = static_cast<float>(c % 16) / 16.0f;
        const float t0 = static_cast<float>(5 - c / 16) / 4.0f;
        const float s1 = s0 + static_cast<float>(w) / 256.0f;
        glTexCoord2f(s0, t0);
        glVertex2i(pen, item.y);
        glTexCoord2f(s0, t0 + 0.25f);
        glVertex2i(pen, item.y + item.height);
        glTexCoord2f(s1, t0 + 0.25f);
        glVertex2i(pen + w, item.y + item.height);
        glTexCoord2f(s1, t0);
        glVertex2i(pen + w, item.y);
        pen += w;
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

void TextItem::draw() {
    // A picture given without a font's width table is drawn as plain text.
    if (hasPicture && texturedMenus && glyphWidths)
        drawGlyphs(*this);
    else
        drawCaption(*this, text);
}

void TextItem::mouseButton() {}
void TextItem::mouseMotion() {}
void TextItem::keyDown() {}
void TextItem::forceTrigger() {}
