#pragma once
// Fetches at most one OpenGL error per displayed frame and reports it.
void checkGLErrors();
