#pragma once
// Item pictures drawn in decal mode. A picture shown at its own size (an unscaled overlay, its
// coordinates within the picture) waits in one batch drawn from the panel texture with a single
// bind; any other is drawn at once from its own texture. Texturing is off after either.

// The picture id over the rectangle x0..x1, y0..y1 with coordinates s0..s1, t0..t1, in the
// current colour.
void drawPicture(int picture, int x0, int y0, int x1, int y1, float s0, float t0, float s1, float t1);

// Draws the waiting pictures and empties the batch (its room is kept for the next frame).
void drawWaitingPictures();
