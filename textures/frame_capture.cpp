#include "textures/frame_capture.h"

#include <GL/gl.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "shell/make_array.h"
#include "textures/tga_file.h"

int frameCounter = 0;

void captureFrame(int width, int height) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string name = captureFileName(local, frameCounter++);

    unsigned char* buffer = nullptr;
    MakeArray1(buffer, (width + 2) * (height + 2) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, buffer);
    writeTGA(buffer, 4, width, height, name.c_str());
    std::free(buffer);
}
