#include "textures/tga/capture_name.h"

#include <cstdio>

std::string captureFileName(const std::tm& local, int counter) {
    char name[96];
    std::snprintf(name, sizeof name, "%04i%02i%02i%02i%02i%02i_%05i", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, counter);
    return name;
}
