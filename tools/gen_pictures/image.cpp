#include "tools/gen_pictures/image.h"

#include <algorithm>
#include <cmath>

namespace {

uint8_t toByte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

bool operator==(const Rgba& p, const Rgba& q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }

Rgba mixColour(const Rgba& p, const Rgba& q, double t) {
    return {toByte(p.r + (q.r - p.r) * t), toByte(p.g + (q.g - p.g) * t), toByte(p.b + (q.b - p.b) * t),
            toByte(p.a + (q.a - p.a) * t)};
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Image::set(int x, int y, Rgba colour) {
    if (contains(x, y)) at(x, y) = colour;
}

void Image::fillRect(int x, int y, int w, int h, Rgba colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, colour);
}

void Image::blend(int x, int y, Rgba colour, double coverage) {
    if (!contains(x, y)) return;
    double sa = colour.a / 255.0 * std::clamp(coverage, 0.0, 1.0);
    if (sa <= 0.0) return;
    Rgba& d = at(x, y);
    double da = d.a / 255.0;
    double oa = sa + da * (1.0 - sa);
    auto channel = [&](uint8_t s, uint8_t t) { return (s * sa + t * da * (1.0 - sa)) / oa; };
    d = {toByte(channel(colour.r, d.r)), toByte(channel(colour.g, d.g)), toByte(channel(colour.b, d.b)),
         toByte(oa * 255.0)};
}

void Image::paste(const Image& source, int x, int y) {
    for (int j = 0; j < source.height(); ++j)
        for (int i = 0; i < source.width(); ++i) set(x + i, y + j, source.at(i, j));
}
