#include "shell/state_file.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "base/app_state.h"
#include "base/test_hooks.h"
#include "shell/scene_dispatch.h"

namespace {

bool requested = false;
long framesDrawn = 0;

void writeStateFile(const char* path) {
    static int serial = 0;
    const std::string temporary = std::string(path) + ".part";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "serial " << ++serial << '\n';
        out << "frames " << framesDrawn << '\n';
        out << "window " << appState->width << ' ' << appState->height << '\n';
        sceneDescribe(out);
        out << "end\n";
    }
    std::rename(temporary.c_str(), path);
}

}  // namespace

void requestStateFile() { requested = stateFilePath() != nullptr; }

void stateFrameDrawn() {
    ++framesDrawn;
    if (!requested) return;
    requested = false;
    writeStateFile(stateFilePath());
}
