#pragma once
// Counting what a capture shows: rectangles are window pixels from the top left, end exclusive.
#include <string>

#include "program_run.h"

struct PixelRect {
    int x0, y0, x1, y1;
    int area() const { return (x1 - x0) * (y1 - y0); }
};

// Reads a capture, recording a test failure when it cannot be read.
Capture loadCapture(const std::string& path);

// Non-black; pixels outside the picture are not lit.
bool isLit(const Capture& c, int x, int y);

// Lit pixels of the rectangle, -1 for an empty capture.
int litPixels(const Capture& c, const PixelRect& r);

// Lit pixels of the rectangle outside the box skip.
int litPixelsAround(const Capture& c, const PixelRect& r, const PixelRect& skip);

// Takes up to tries snapshots, pause seconds apart, and stops once count(snapshot) exceeds enough;
// returns the largest count seen. For views of a turning model, which now and then shows a flat
// part edge-on.
int bestSnapshotCount(ProgramRun& run, int (*count)(const Capture&), int enough, int tries = 4, double pause = 0.4);
