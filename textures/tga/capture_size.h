#pragma once
// Whether a window can be captured whole: read back in one buffer and described by a TGA header.
#include <string>

// True when a width x height window can be read back and written; otherwise false with problem
// set to "cannot write FILE: a WxH window is too large to capture".
bool captureFits(int width, int height, const std::string& file, std::string* problem);
