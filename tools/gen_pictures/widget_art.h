#pragma once
// The shared look of every menu picture: a bevelled plate per frame, captions in DejaVu with the
// hotkey in a key cap on the right, check boxes and small colour swatches. All plates are opaque:
// the widgets lay their pictures over the item without blending.
#include <string>
#include <utility>

#include "tools/gen_pictures/image.h"

enum class Look { Normal, Pressed };

struct Rect {
    int x, y, w, h;  // top-left corner and size, rows counted from the top of the picture
};

// What a swatch shows: a colour source or a shading mode.
enum class Swatch { None, Shapes, PerFace, Black, White, StyleRule, Position, Flat, Gradient, Blend };

struct Caption {
    Caption(std::string text_, std::string key_ = "") : text(std::move(text_)), key(std::move(key_)) {}
    std::string text;
    std::string key;    // hotkey shown in a key cap, empty for none
    std::string value;  // a selector's current value, shown in the value colour
    Swatch swatch = Swatch::None;
    bool dim = false;      // greyed text, for an item that is off
    bool centred = false;  // centre the text in the space left of the key cap
};

void drawPlate(Image& image, Rect r, Look look);
void drawLabelPlate(Image& image, Rect r);
// A check box 10 x 10 pixels with its top-left corner at (x, y).
void drawCheckBox(Image& image, int x, int y, bool on, Look look);
// A small lamp for the narrow check items: lit when on.
void drawLamp(Image& image, int x, int y, bool on);
void drawSwatch(Image& image, int x, int y, int size, Swatch swatch);
// Draws the caption inside r starting leftPad pixels from its left edge.
void drawCaption(Image& image, Rect r, int leftPad, const Caption& caption, Look look);
void drawLabelCaption(Image& image, Rect r, const Caption& caption);
