#pragma once
// Saving the window as a TGA file in the working directory.
#include "base/atomic_file.h"

// Number of frames captured so far (snapshots and video frames alike); names the next file.
extern int frameCounter;

// Reads the current read buffer (width x height pixels) and writes it to
// "YYYYMMDDhhmmss_NNNNN.tga", named from the local time and frameCounter, which then grows.
// A picture that cannot be written (or a window too large to read back whole) leaves no file;
// its problem, "cannot write NAME.tga: reason", is returned and also goes to the report and
// standard error.
WriteOutcome captureFrame(int width, int height);
