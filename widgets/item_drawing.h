#pragma once
// Drawing pieces shared by the widget kinds (OpenGL, overlay coordinates).
#include "widgets/menu_item.h"

// The item's box: fill and outline in the normal or the pressed colours.
void drawItemBox(const MenuItem& item, bool pressed);

// One quadrilateral over the item textured with its picture, s 0..texS and t from t0 to t1,
// in decal mode; texturing is off afterwards.
void drawPictureBand(const MenuItem& item, float t0, float t1);

// White caption with the 8-by-13 bitmap font, 3 pixels right of and 4 above the corner.
void drawCaption(const MenuItem& item, const char* text);
// The same for a caption whose item's lower-left corner is at (x, y).
void drawCaptionAt(const char* text, int x, int y);
// Every character of the plain caption font is this wide.
constexpr int plainGlyphWidth = 8;
// A dark, half-transparent box behind text, so that it reads over any picture.
void drawBackdrop(int x0, int y0, int x1, int y1);
