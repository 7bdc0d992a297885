#include "tools/gen_pictures/picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "gen_pictures: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return true;
}

int writePicturePair(const std::string& dataDir, const std::string& name, const Image& image) {
    std::string base = dataDir + "/" + name;
    int written = 0;
    if (writeIfChanged(base + ".tga", encodeColourTga(image))) ++written;
    if (writeIfChanged(base + "a.tga", encodeAlphaTga(image))) ++written;
    return written;
}
