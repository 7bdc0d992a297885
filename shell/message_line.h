#pragma once
// The shell's message line: what a snapshot, a recording or an export just did or why it could
// not, along the bottom of the window for two seconds, over a dark backdrop.
class TextItem;

// Draws the current message, if any, in the font of fontItem (inside the overlay).
void drawMessageLine(const TextItem* fontItem);
