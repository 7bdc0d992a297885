#include "shell/display_shutdown.h"

#include <GL/freeglut.h>

#include <string>

#include "base/fatal_error.h"
#include "base/globals.h"
#include "base/report_log.h"
#include "shell/message_box.h"
#include "shell/window_unmap.h"

static bool displayOpen = false;

void markDisplayOpen() { displayOpen = true; }

void closeDisplay() {
    if (!displayOpen) return;  // nothing to close before the display exists
    displayOpen = false;
    unmapCurrentWindow();  // off the screen now: GLUT only queues the destruction below
    if (displayMode == GameMode)
        glutLeaveGameMode();
    else if (windowId != 0)
        glutDestroyWindow(windowId);
}

void fatalDisplayShutdown() {
    closeDisplay();
    std::string text = fatalMessage();
    if (!writeProblems().empty()) text += "\n\n" + writeProblems();  // the report may not be there
    showMessageBox(text.c_str(), "Error! - Zorvane", MessageBoxOk, MessageBoxErrorIcon);
}
