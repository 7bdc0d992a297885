#include "textures/tga/capture_size.h"

#include <climits>
#include <cstdint>

#include "textures/tga/tga_file.h"

// The RGBA buffer must fit an int: OpenGL's read-back and the allocator count in ints.
bool captureFits(int width, int height, const std::string& file, std::string* problem) {
    const std::int64_t bytes = std::int64_t(width) * height * 4;
    if (width > 0 && height > 0 && width <= tgaMaxSide && height <= tgaMaxSide && bytes <= INT_MAX) return true;
    *problem = "cannot write " + file + ": a " + std::to_string(width) + "x" + std::to_string(height) +
               " window is too large to capture";
    return false;
}
