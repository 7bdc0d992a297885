// The TGA reader with its colour and alpha files. The first two bytes of the input give the
// length of the colour file (little-endian); the bytes after it are the alpha file, which is
// absent when nothing follows.
#include <unistd.h>

#include <cstdlib>

#include "base/fatal_error.h"
#include "textures/tga/tga_file.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string name = [] {
        installFatalThrow();
        return scratchDir() + "/texture";
    }();
    if (size < 2) return 0;
    size_t colourSize = data[0] | (static_cast<size_t>(data[1]) << 8);
    data += 2;
    size -= 2;
    if (colourSize > size) colourSize = size;
    writeScratchFile(name + ".tga", data, colourSize);
    const std::string alphaName = name + "a.tga";
    if (size > colourSize) {
        writeScratchFile(alphaName, data + colourSize, size - colourSize);
    } else {
        unlink(alphaName.c_str());
    }
    unsigned char* rgba = reinterpret_cast<unsigned char*>(1);  // must stay untouched on refusal
    int width = -1;
    int height = -1;
    try {
        if (readTGA(rgba, width, height, name.c_str())) {
            if (width < 1 || height < 1 || size_t(width) * size_t(height) * 3 > colourSize) std::abort();
            // Every byte of the buffer is read, so the sanitizer sees any short allocation.
            unsigned sum = 0;
            for (size_t i = 0; i < size_t(width) * size_t(height) * 4; ++i) sum += rgba[i];
            if (sum == 0xffffffffu) std::abort();
            std::free(rgba);
        } else if (width != 0 || height != 0 || rgba != reinterpret_cast<unsigned char*>(1)) {
            std::abort();
        }
    } catch (const FatalEnd&) {
    }
    return 0;
}
