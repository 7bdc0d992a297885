#include "shell/scripted_pictures.h"

#include <GL/freeglut.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/report_log.h"
#include "base/start_options.h"
#include "shell/display_shutdown.h"
#include "textures/tga/capture_size.h"
#include "textures/tga/tga_file.h"

namespace {

// Frames drawn before the first picture, so that the window has its size and every item its
// layout.
constexpr int settleFrames = 3;
constexpr int lastModel = 109;

[[noreturn]] void endRun(int status) {
    closeDisplay();
    std::exit(status);
}

// name without ".tga" (any case), as writeTGA wants it.
std::string withoutExtension(const std::string& file) {
    const size_t n = file.size();
    if (n > 4 && (file.compare(n - 4, 4, ".tga") == 0 || file.compare(n - 4, 4, ".TGA") == 0))
        return file.substr(0, n - 4);
    return file;
}

[[noreturn]] void failRun(const std::string& problem) {
    reportLine(problem.c_str());
    std::fprintf(stderr, "zorvane: %s\n", problem.c_str());
    endRun(1);
}

// The path of each picture goes to standard output; output that cannot be written ends the run.
void sayWritten(const std::string& path) {
    errno = 0;
    if (std::printf("%s\n", path.c_str()) < 0 || std::fflush(stdout) != 0)
        failRun(std::string("cannot write standard output: ") + std::strerror(errno ? errno : EIO));
}

void writeFrame(int width, int height, const std::string& file) {
    const std::string name = withoutExtension(file);
    std::string problem;
    if (!captureFits(width, height, name + ".tga", &problem)) failRun(problem);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (!writeTGA(pixels.data(), 4, width, height, name.c_str(), &problem)) failRun(problem);
    reportPieces("Scripted picture : ", (name + ".tga").c_str());
    sayWritten(name + ".tga");
}

std::string galleryFile(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "/pol%03d", number);
    return startOptions.gallery + name;
}

void showModel(int number) {
    if (!showModelForScript || !showModelForScript(number)) {
        std::fprintf(stderr, "zorvane: cannot show model %d\n", number);
        endRun(1);
    }
}

}  // namespace

void scriptedFrameDrawn(int width, int height) {
    static int frames = 0;
    static int galleryModel = 0;  // the model the last frame shows, 0 before the first
    if (!startOptions.scripted() || ++frames < settleFrames) return;
    if (!startOptions.snapshot.empty()) {
        writeFrame(width, height, startOptions.snapshot);
        endRun(0);
    }
    if (galleryModel > 0) writeFrame(width, height, galleryFile(galleryModel));
    if (galleryModel == lastModel) endRun(0);
    showModel(++galleryModel);
    glutPostRedisplay();
}
