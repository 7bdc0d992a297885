#pragma once
// The GLUT library only queues a window's destruction for its next pass through the event loop,
// which never comes when the program is ending. This takes the window of the current OpenGL
// context off the screen at once, so that an error box never shows with the dead window behind
// it (full screen with -f).
void unmapCurrentWindow();
