#pragma once
// Saving the window as a TGA file in the working directory.

// Number of frames captured so far (snapshots and video frames alike); names the next file.
extern int frameCounter;

// Reads the current read buffer (width x height pixels) and writes it to
// "YYYYMMDDhhmmss_NNNNN.tga", named from the local time and frameCounter, which then grows.
void captureFrame(int width, int height);
