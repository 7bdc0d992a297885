#pragma once
// Bookkeeping of the once-per-frame OpenGL error check: at most 20 errors are reported per run.

extern int glErrorCount;  // -1 once reporting is switched off

// True while errors are still being reported.
bool glErrorReportingOn();

// Writes one error line after the active scene's prefix ("Poly Balls   : ") and switches
// reporting off at the limit.
void reportGLError(const char* scenePrefix, const char* errorText);
