#pragma once
// A 256 x 64 menu font: 16 x 4 cells of 16 x 16 pixels for the characters 32..95 in reading
// order. The glyph's shape is in the alpha; in each cell the colour is non-black over exactly
// the glyph's advance plus one pixel of spacing and black after it, so a reader that counts
// non-black pixels along a row finds each glyph's width.
#include <string>

#include "tools/gen_pictures/image.h"

Image fontPicture(const std::string& fontFile, int pixelSize, Rgba colour);
