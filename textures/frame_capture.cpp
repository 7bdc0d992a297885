#include "textures/frame_capture.h"

#include <GL/gl.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "base/report_log.h"
#include "textures/tga/capture_size.h"
#include "textures/tga/tga_file.h"

int frameCounter = 0;

WriteOutcome captureFrame(int width, int height) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string name = captureFileName(local, frameCounter++);
    WriteOutcome outcome{name + ".tga", ""};
    if (captureFits(width, height, outcome.path, &outcome.problem)) {
        std::vector<unsigned char> buffer(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
        writeTGA(buffer.data(), 4, width, height, name.c_str(), &outcome.problem);
    }
    if (!outcome.written()) {
        reportLine(outcome.problem.c_str());
        std::fprintf(stderr, "zorvane: %s\n", outcome.problem.c_str());
    }
    return outcome;
}
