#include "tests/pictures/tga_reader.h"

#include <fstream>
#include <iterator>

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

int shortAt(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

}  // namespace

TgaPair readTgaPair(const std::string& path) {
    TgaPair p;
    std::vector<uint8_t> colour = readBytes(path + ".tga");
    std::vector<uint8_t> alpha = readBytes(path + "a.tga");
    if (colour.size() < 18) return p.problem = "colour file missing or short", p;
    if (alpha.size() < 18 + 768) return p.problem = "alpha file missing or short", p;
    p.width = shortAt(colour, 12);
    p.height = shortAt(colour, 14);
    size_t pixels = static_cast<size_t>(p.width) * p.height;
    if (colour[0] != 0 || colour[1] != 0 || colour[2] != 2 || colour[16] != 24)
        return p.problem = "colour file is not uncompressed 24-bit true colour without id or map", p;
    if (colour.size() != 18 + 3 * pixels) return p.problem = "colour file size does not match its header", p;
    if (alpha[0] != 0 || alpha[1] != 1 || alpha[2] != 1 || shortAt(alpha, 5) != 256 || alpha[7] != 24 || alpha[16] != 8)
        return p.problem = "alpha file is not 8-bit colour-mapped with a 256-entry 24-bit map", p;
    if (shortAt(alpha, 12) != p.width || shortAt(alpha, 14) != p.height)
        return p.problem = "alpha file size differs from the colour file's", p;
    if (alpha.size() != 18 + 768 + pixels) return p.problem = "alpha file size does not match its header", p;
    p.bgr.assign(colour.begin() + 18, colour.end());
    p.alpha.assign(alpha.begin() + 18 + 768, alpha.end());
    return p;
}
