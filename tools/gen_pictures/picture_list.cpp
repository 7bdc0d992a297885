#include "tools/gen_pictures/picture_list.h"

std::vector<PictureJob> allPictures() {
    std::vector<PictureJob> all;
    for (auto part : {faceTexturePictures, systemPictures, ballsPictures, solarPictures, paintPictures})
        for (PictureJob& job : part()) all.push_back(std::move(job));
    return all;
}
