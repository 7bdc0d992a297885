#pragma once
// An RGBA picture in memory, rows from the top down, with source-over blending.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgba {
    uint8_t r, g, b, a;
};

bool operator==(const Rgba& p, const Rgba& q);

// Linear mix of two colours: t = 0 gives p, t = 1 gives q (alpha mixed too).
Rgba mixColour(const Rgba& p, const Rgba& q, double t);

class Image {
public:
    Image(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Overwrites pixels (no blending); parts outside the picture are ignored.
    void set(int x, int y, Rgba colour);
    void fillRect(int x, int y, int w, int h, Rgba colour);
    // Source-over blend of colour with its alpha scaled by coverage (0..1).
    void blend(int x, int y, Rgba colour, double coverage = 1.0);
    // Copies another picture in with its top-left corner at (x, y), overwriting.
    void paste(const Image& source, int x, int y);

private:
    int width_, height_;
    std::vector<Rgba> pixels_;
};
