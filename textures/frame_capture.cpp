#include "textures/frame_capture.h"

#include <GL/gl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/make_array.h"
#include "base/report_log.h"
#include "base/screen_message.h"
#include "textures/tga/tga_file.h"

int frameCounter = 0;

void captureFrame(int width, int height) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string name = captureFileName(local, frameCounter++);

    unsigned char* buffer = nullptr;
    MakeArray1(buffer, (width + 2) * (height + 2) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, buffer);
    bool written = writeTGA(buffer, 4, width, height, name.c_str());
    int error = errno;
    std::free(buffer);
    if (!written) {
        std::string line =
            "Cannot write capture file " + name + ".tga : " + (error ? std::strerror(error) : "write error");
        std::remove((name + ".tga").c_str());  // no partial picture left behind
        reportLine(line.c_str());
        std::fprintf(stderr, "%s\n", line.c_str());
        showScreenMessage("cannot write " + name + ".tga: " + (error ? std::strerror(error) : "write error"));
        return;
    }
    showScreenMessage("Saved " + name + ".tga");
}
