#pragma once
// Every picture the program loads, by name (folder and file name without extension).
#include <functional>
#include <string>
#include <vector>

#include "tools/gen_pictures/image.h"

struct PictureJob {
    std::string name;
    std::function<Image()> draw;
};

std::vector<PictureJob> systemPictures();
std::vector<PictureJob> ballsPictures();
std::vector<PictureJob> solarPictures();
std::vector<PictureJob> paintPictures();
std::vector<PictureJob> faceTexturePictures();
std::vector<PictureJob> allPictures();
