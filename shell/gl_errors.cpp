#include "shell/gl_errors.h"

#include <GL/glu.h>

#include "base/gl_error_report.h"
#include "shell/scene_dispatch.h"

void checkGLErrors() {
    if (!glErrorReportingOn()) return;
    GLenum code = glGetError();
    if (code == GL_NO_ERROR) return;
    reportGLError(activeSceneReportPrefix(), reinterpret_cast<const char*>(gluErrorString(code)));
}
