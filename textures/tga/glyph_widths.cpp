#include "textures/tga/glyph_widths.h"

#include <cstdio>
#include <string>

#include "base/report_log.h"

static bool litPixel(const unsigned char* pixel) { return pixel[0] != 0 && pixel[1] != 0 && pixel[2] != 0; }

static int runLength(const unsigned char* firstPixel) {
    int width = 0;
    while (width < fontCellSize && litPixel(firstPixel + 4 * width)) ++width;
    return width;
}

void measureGlyphWidths(const unsigned char* rgba, int* widths) {
    for (int row = 0; row < fontRows; ++row) {
        // The eighth pixel row from the top of the cell row, counted in stored order.
        int scanLine = fontHeight - 8 - fontCellSize * row;
        const unsigned char* line = rgba + 4 * fontWidth * scanLine;
        for (int column = 0; column < fontColumns; ++column)
            widths[fontColumns * row + column] = runLength(line + 4 * fontCellSize * column);
    }
}

void reportGlyphWidths(const int* widths) {
    for (int row = 0; row < fontRows; ++row) {
        std::string line;
        for (int column = 0; column < fontColumns; ++column) {
            char field[16];
            std::snprintf(field, sizeof field, "%2i   ", widths[fontColumns * row + column]);
            line += field;
        }
        reportLine(line.c_str());
    }
}
