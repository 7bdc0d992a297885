#pragma once
// The menu font: a 256 x 64 picture of 16 x 4 cells of 16 x 16 pixels holding the characters
// from space (32) to underscore (95), read from the top-left.

constexpr int fontWidth = 256;
constexpr int fontHeight = 64;
constexpr int fontCellSize = 16;
constexpr int fontColumns = fontWidth / fontCellSize;
constexpr int fontRows = fontHeight / fontCellSize;
constexpr int fontGlyphCount = fontColumns * fontRows;

// Fills widths[0..63] from a 256 x 64 RGBA buffer (rows in stored order, bottom row first):
// each glyph's width is the run of non-black pixels from its cell's left edge along the eighth
// pixel row from the cell's top, at most 16.
void measureGlyphWidths(const unsigned char* rgba, int* widths);

// Writes the table to the report: one line per glyph row, each width right-aligned in two
// characters and followed by three spaces.
void reportGlyphWidths(const int* widths);
