#pragma once
// The two files of a picture: a 24-bit uncompressed colour TGA and an alpha file laid out as an
// 8-bit colour-mapped TGA (grey ramp map, one alpha byte per pixel). Rows are stored from the
// bottom of the picture up, so the bottom row is the texture's t = 0.
#include <cstdint>
#include <vector>

#include "tools/gen_pictures/image.h"

std::vector<uint8_t> encodeColourTga(const Image& image);
std::vector<uint8_t> encodeAlphaTga(const Image& image);
