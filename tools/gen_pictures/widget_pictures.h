#pragma once
// Pictures of the menu widgets, each laid out in the frames its widget maps. Every picture is a
// power of two wide (and, for selectors, high) so that it is uploaded without rescaling; the item
// uses its left itemWidth columns at one texel per pixel. Frames are 16 rows high and are
// counted from the bottom of the picture, which is stored first.
#include <vector>

#include "tools/gen_pictures/image.h"
#include "tools/gen_pictures/widget_art.h"

int powerOfTwoAtLeast(int v);

// Two frames: normal, pressed.
Image buttonPicture(int itemWidth, const Caption& caption);
// Four frames: off, off pressed, on, on pressed.
Image checkPicture(int itemWidth, const Caption& caption);
// 32 rows per value: its normal frame, then its pressed frame above it.
Image cyclePicture(int itemWidth, const std::vector<Caption>& values);
// One frame.
Image labelPicture(int itemWidth, const Caption& caption);
// 128 x 64: track, pressed track, then the 8 x 12 knob at the left edge of rows 32..43 and, for
// the pressed look, rows 48..59.
Image sliderPicture();
// The hover frame laid around an item of the given size: the picture is twice the item's size
// (width rounded up to a power of two) with the item itself transparent in its middle.
Image highlightPicture(int itemWidth, int itemHeight);
// 16 x 32 arrow whose tip, the hot spot, is the top-left pixel.
Image pointerPicture();
