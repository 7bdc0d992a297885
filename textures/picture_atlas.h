#pragma once
// One texture that holds every panel picture side by side, so that a whole panel is drawn with
// one bind and one batch of quads. Its layout is fixed when it is first used, from the pictures
// kept so far; a picture's pixels are read and sent into its place the first time it is asked
// for. Sampled with the nearest filter, which draws a picture shown at its own size (one texel
// per pixel) exactly as its own texture does.
#include "textures/tga/tga_file.h"

// Where a picture sits in the atlas, in atlas texture coordinates: its s = 0 and t = 0 corner
// and the atlas span of one unit of its own coordinates.
struct AtlasSpot {
    float s0 = 0, t0 = 0;
    float sSpan = 0, tSpan = 0;
    // The atlas coordinates of the picture's own (s, t), both within 0..1.
    float s(float own) const { return s0 + own * sSpan; }
    float t(float own) const { return t0 + own * tSpan; }
};

// Offers a checked panel picture (power-of-two sides) to the atlas; pictures offered after the
// layout is fixed stay out of it.
void keepForAtlas(int id, const char* name, const TgaPair& pair);

// The atlas place of picture id, reading and sending its pixels on the first call; false when
// the picture is not in the atlas or its files can no longer be read.
bool atlasSpot(int id, AtlasSpot& spot);

// The texture names 1 to pictureNameCount belong to the pictures (their ids); the atlas takes the
// name above them. Nothing else in the program makes textures, so the names are not reserved
// with glGenTextures, which made a texture object for each of them at start-up (5 ms of
// processor time): a name's object is made when it is first bound.
constexpr int pictureNameCount = 1000;
constexpr unsigned atlasTextureName = pictureNameCount + 1;

// Binds the atlas texture (after atlasSpot has placed something in it). Its texture name is the
// one above the pictures' names (texture_loader.h), taken when the layout is fixed.
void bindAtlas();
