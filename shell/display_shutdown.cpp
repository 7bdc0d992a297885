#include "shell/display_shutdown.h"

#include <GL/freeglut.h>

#include "shell/globals.h"
#include "shell/message_box.h"

static bool displayOpen = false;

void markDisplayOpen() { displayOpen = true; }

void closeDisplay() {
    if (!displayOpen) return;  // nothing to close before the display exists
    displayOpen = false;
    if (displayMode == GameMode)
        glutLeaveGameMode();
    else if (windowId != 0)
        glutDestroyWindow(windowId);
}

void fatalDisplayShutdown() {
    closeDisplay();
    showMessageBox("See report text file. Smash forehead on keyboard to continue.", "Error! - Zorvane",
                   MessageBoxOk, MessageBoxErrorIcon);
}
