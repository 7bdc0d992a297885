#include "shell/state_file.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "base/globals.h"
#include "base/report_log.h"
#include "base/screen_message.h"
#include "base/test_hooks.h"
#include "shell/key_screen.h"
#include "shell/scene_dispatch.h"
#include "shell/system_menu.h"
#include "widgets/menu.h"

namespace {

bool requested = false;
long framesDrawn = 0;

// The overlay's size in its own units and its scale, the least room it keeps, the last message, the recording's switch,
// the key list, the system menu's boxes.
void describeShell(std::ostream& out) {
    out << "overlay " << appState->overlayWidth << ' ' << appState->overlayHeight << ' ' << appState->overlayScale
        << '\n';
    out << "overlayRoom " << overlayLeastWidth << ' ' << appState->overlayRoomHeight << '\n';
    out << "message " << lastScreenMessage() << '\n';
    out << "record allowed " << recordAllowed << " on " << recordVideo << " ticked " << recordBoxTicked() << '\n';
    describeKeyScreen(out);
    if (appState->show2D && appState->showSystemMenu) describeMenuBoxes(systemMenu, "shell", out);
}

// Written whole through AtomicFile; a place that is no regular file (a FIFO, a device, a folder)
// is refused there and said, never replaced. The serial counts the files written.
void writeStateFile(const char* path) {
    static int serial = 0;
    std::ostringstream text;
    text << "serial " << serial + 1 << '\n';
    text << "frames " << framesDrawn << '\n';
    text << "window " << appState->width << ' ' << appState->height << '\n';
    sceneDescribe(text);
    describeShell(text);
    text << "end\n";
    const std::string bytes = text.str();
    AtomicFile file(path);
    FILE* out = file.open();
    if (out) std::fwrite(bytes.data(), 1, bytes.size(), out);
    if (out && file.commit()) {
        ++serial;
        return;
    }
    reportLine(file.problem().c_str());
    std::fprintf(stderr, "zorvane: %s\n", file.problem().c_str());
}

}  // namespace

void requestStateFile() { requested = stateFilePath() != nullptr; }

void stateFrameDrawn() {
    ++framesDrawn;
    if (!requested) return;
    requested = false;
    writeStateFile(stateFilePath());
}
