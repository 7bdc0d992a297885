#pragma once
// How a scene asks for the window to be drawn again. The program points it at the GLUT library's
// redisplay request at start-up, before any scene exists; without a window (tests, tools) it does
// nothing unless a test points it at a counter.
extern void (*requestRedraw)();
