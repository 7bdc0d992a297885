#pragma once
// Names of captured frames.
#include <ctime>
#include <string>

// "YYYYMMDDhhmmss_NNNNN" from a local time and the frame counter (five digits, wider past
// 99999), without the ".tga" that writeTGA appends.
std::string captureFileName(const std::tm& local, int counter);
