#include "shell/window_unmap.h"

#include <GL/glx.h>

void unmapCurrentWindow() {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) return;
    XUnmapWindow(display, window);
    XSync(display, False);
}
