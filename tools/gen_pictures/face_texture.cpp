#include "tools/gen_pictures/face_texture.h"

#include <algorithm>
#include <cmath>

#include "tools/gen_pictures/outline.h"

namespace {

const int kSize = 256;

struct Band {
    double from;  // distance inside the outline where this colour starts
    Rgba colour;
};

// From the outline inwards: dark rim, steel band, gold line, dark line, then transparent.
const Band kBands[] = {
    {1.5, {70, 84, 128, 255}}, {6.0, {238, 206, 112, 255}}, {8.0, {22, 24, 36, 255}}, {10.0, {22, 24, 36, 0}}};
const Rgba kOutside{22, 24, 36, 255};

Rgba bandColour(double inside) {
    Rgba c = kOutside;
    for (const Band& b : kBands) c = mixColour(c, b.colour, std::clamp(inside - b.from + 0.5, 0.0, 1.0));
    return c;
}

}  // namespace

Image faceTexture(int n, int d) {
    // Texture coordinates (u, v) with v up become pixels (u * size, (1 - v) * size).
    std::vector<Point2> rim = polygonRim(n, d, {0.5, 0.5}, 0.5);
    for (Point2& p : rim) p = {p.x * kSize, (1.0 - p.y) * kSize};
    Outline outline(rim);
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) image.set(x, y, bandColour(outline.signedDistance({x + 0.5, y + 0.5})));
    return image;
}
