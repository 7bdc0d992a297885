#include "tools/gen_pictures/picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/atomic_file.h"
#include "tools/gen_pictures/tga_pair.h"

bool writeIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return false;
        }
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    AtomicFile file(path);
    FILE* out = file.open();
    if (out) std::fwrite(bytes.data(), 1, bytes.size(), out);
    if (out && file.commit()) return true;
    std::fprintf(stderr, "gen_pictures: %s\n", file.problem().c_str());
    std::exit(1);
}

int writePicturePair(const std::string& dataDir, const std::string& name, const Image& image) {
    std::string base = dataDir + "/" + name;
    int written = 0;
    if (writeIfChanged(base + ".tga", encodeColourTga(image))) ++written;
    if (writeIfChanged(base + "a.tga", encodeAlphaTga(image))) ++written;
    return written;
}
