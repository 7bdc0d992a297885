#pragma once
// Writing a picture's two files below a data folder, leaving files that already hold the same
// bytes untouched (so rebuilding does not change their times).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gen_pictures/image.h"

// Returns the number of files actually written (0 to 2); ends the generator on a write error.
int writePicturePair(const std::string& dataDir, const std::string& name, const Image& image);

bool writeIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);
