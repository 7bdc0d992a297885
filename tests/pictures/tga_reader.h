#pragma once
// A small, independent reader of the picture pairs: the colour file (24-bit uncompressed TGA) and
// the alpha file (8-bit colour-mapped TGA with a 256-entry 24-bit map). Rows are kept in stored
// order, so row 0 is the bottom of the picture (texture t = 0).
#include <cstdint>
#include <string>
#include <vector>

struct TgaPair {
    int width = 0, height = 0;
    std::vector<uint8_t> bgr;    // 3 bytes per pixel, stored order
    std::vector<uint8_t> alpha;  // 1 byte per pixel, stored order
    std::string problem;         // empty when both files were read and agree

    bool ok() const { return problem.empty(); }
    int red(int x, int row) const { return bgr[3 * index(x, row) + 2]; }
    int green(int x, int row) const { return bgr[3 * index(x, row) + 1]; }
    int blue(int x, int row) const { return bgr[3 * index(x, row)]; }
    int alphaAt(int x, int row) const { return alpha[index(x, row)]; }
    size_t index(int x, int row) const { return static_cast<size_t>(row) * width + x; }
};

std::vector<uint8_t> readBytes(const std::string& path);
// path without extension: reads path + ".tga" and path + "a.tga".
TgaPair readTgaPair(const std::string& path);
