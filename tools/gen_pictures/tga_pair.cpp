#include "tools/gen_pictures/tga_pair.h"

namespace {

void putShort(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

// Header bytes 0..17: id length, map type, image type, map start, map length, map entry bits,
// x and y origin, width, height, bits per pixel, descriptor (0: bottom-left origin).
std::vector<uint8_t> header(const Image& image, bool colourMapped) {
    std::vector<uint8_t> out;
    out.push_back(0);
    out.push_back(colourMapped ? 1 : 0);
    out.push_back(colourMapped ? 1 : 2);
    putShort(out, 0);
    putShort(out, colourMapped ? 256 : 0);
    out.push_back(colourMapped ? 24 : 0);
    putShort(out, 0);
    putShort(out, 0);
    putShort(out, image.width());
    putShort(out, image.height());
    out.push_back(colourMapped ? 8 : 24);
    out.push_back(0);
    return out;
}

}  // namespace

std::vector<uint8_t> encodeColourTga(const Image& image) {
    std::vector<uint8_t> out = header(image, false);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgba& p = image.at(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
    return out;
}

std::vector<uint8_t> encodeAlphaTga(const Image& image) {
    std::vector<uint8_t> out = header(image, true);
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) out.push_back(static_cast<uint8_t>(i));
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) out.push_back(image.at(x, y).a);
    return out;
}
