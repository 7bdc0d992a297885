#pragma once
// Where pictures go in a shared texture of a fixed width: plain arithmetic on their sizes, no
// OpenGL. Sides are expected to be powers of two.
#include <vector>

struct AtlasBox {
    int width = 0, height = 0;
    int x = 0, y = 0;  // lower-left texel, set when placed
    bool placed = false;
};

// Places every box no wider than atlasWidth, without overlap, and returns the height used.
// Each box, tallest first (the wider first among equals), goes where it lies lowest on what is
// already placed, its left edge on a multiple of its width: boxes of power-of-two sides then
// line up like bricks and leave few holes. Wider boxes stay unplaced.
int packAtlas(std::vector<AtlasBox>& boxes, int atlasWidth);
