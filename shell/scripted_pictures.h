#pragma once
// The pictures of a scripted run (--snapshot, --gallery): taken from the frame just drawn, before
// the buffers swap; the program ends by itself once the last one is written.

// Called by the display handler after every drawn frame; does nothing in an ordinary run.
void scriptedFrameDrawn(int width, int height);
