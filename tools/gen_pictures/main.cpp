// Draws every picture the program loads and writes it as a TGA pair below a data folder.
//   gen_pictures DATA_DIR          writes DATA_DIR/system/menu.tga, DATA_DIR/system/menua.tga, ...
//   gen_pictures --list            prints each picture's name and size
#include <chrono>
#include <cstdio>
#include <cstring>

#include "tools/gen_pictures/picture_files.h"
#include "tools/gen_pictures/picture_list.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_pictures DATA_DIR | --list\n");
        return 2;
    }
    bool list = std::strcmp(argv[1], "--list") == 0;
    auto start = std::chrono::steady_clock::now();
    int pictures = 0, written = 0;
    for (const PictureJob& job : allPictures()) {
        Image image = job.draw();
        ++pictures;
        if (list)
            std::printf("%s %dx%d\n", job.name.c_str(), image.width(), image.height());
        else
            written += writePicturePair(argv[1], job.name, image);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!list) std::printf("gen_pictures: %d pictures, %d files written, %.0f ms\n", pictures, written, ms);
    return 0;
}
