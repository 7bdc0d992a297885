#include "tools/gen_pictures/face_texture.h"
#include "tools/gen_pictures/picture_list.h"

std::vector<PictureJob> faceTexturePictures() {
    // File names are n in hexadecimal and d: {3} is "31", {10/3} is "A3".
    const int types[15][2] = {{3, 1}, {4, 1}, {5, 1}, {5, 2}, {6, 1}, {7, 1},  {7, 2}, {7, 3},
                              {8, 1}, {8, 3}, {9, 1}, {9, 2}, {9, 4}, {10, 1}, {10, 3}};
    std::vector<PictureJob> jobs;
    for (const auto& t : types) {
        int n = t[0], d = t[1];
        std::string name = "textset1/";
        name += "0123456789A"[n];
        name += static_cast<char>('0' + d);
        jobs.push_back({name, [n, d] { return faceTexture(n, d); }});
    }
    return jobs;
}
