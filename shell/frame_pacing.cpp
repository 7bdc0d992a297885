#include "shell/frame_pacing.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "base/frame_pacer.h"
#include "base/report_log.h"

namespace {

bool paced = true;
bool holdFrames = false;  // paced, and the swap does not wait for the display
FramePacer pacer(pacedPeriodMs);
void (*parkedIdle)() = nullptr;

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    std::string padded = std::string(" ") + list + " ";
    return padded.find(std::string(" ") + name + " ") != std::string::npos;
}

template <typename Function>
Function lookUp(const char* name) {
    return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

// The swap interval through the first swap control the driver offers; its name, or null.
const char* setSwapInterval(int interval) {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return nullptr;
    const char* list = glXQueryExtensionsString(display, DefaultScreen(display));
    if (hasExtension(list, "GLX_EXT_swap_control")) {
        auto set = lookUp<void (*)(Display*, GLXDrawable, int)>("glXSwapIntervalEXT");
        if (set) {
            set(display, drawable, interval);
            return "GLX_EXT_swap_control";
        }
    }
    if (hasExtension(list, "GLX_MESA_swap_control")) {
        auto set = lookUp<int (*)(unsigned)>("glXSwapIntervalMESA");
        if (set && set(static_cast<unsigned>(interval)) == 0) return "GLX_MESA_swap_control";
    }
    // The SGI form cannot turn waiting off.
    if (interval > 0 && hasExtension(list, "GLX_SGI_swap_control")) {
        auto set = lookUp<int (*)(int)>("glXSwapIntervalSGI");
        if (set && set(interval) == 0) return "GLX_SGI_swap_control";
    }
    return nullptr;
}

void resumeIdle(int) { glutIdleFunc(parkedIdle); }

}  // namespace

void startFramePacing() {
    paced = pacingWanted();
    const char* control = setSwapInterval(paced ? 1 : 0);
    holdFrames = paced && !control;
    std::string line = paced ? "Frame pacing : 60 Hz timer" : "Frame pacing : off (ZV_UNPACED=1)";
    if (control) line += std::string(paced ? ", swap waits for the display (" : ", swap interval 0 (") + control + ")";
    if (holdFrames) line += ", each frame swapped when the next is due";
    reportLine((line + "\n").c_str());
}

bool idlePassDue(void (*idle)(), double nowMs) {
    if (!paced) return true;
    int wait = pacer.waitMs(nowMs);
    if (wait == 0) return true;
    parkedIdle = idle;
    glutIdleFunc(nullptr);
    glutTimerFunc(static_cast<unsigned>(wait), resumeIdle, 0);
    return false;
}

// The drawing is finished first: the renderer may do most of its work in the swap, which would
// then come as late as the frame is costly.
void holdFrameForSwap(double (*clockMs)()) {
    if (!holdFrames) return;
    glFinish();
    const double hold = pacer.swapHoldMs(clockMs());
    if (hold > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(hold));
}
