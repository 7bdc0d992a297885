#include "base/gl_error_report.h"

#include "base/report_log.h"

int glErrorCount = 0;

static const int glErrorLimit = 20;

bool glErrorReportingOn() { return glErrorCount >= 0; }

void reportGLError(const char* scenePrefix, const char* errorText) {
    if (!glErrorReportingOn()) return;
    ++glErrorCount;
    ReportLog << scenePrefix;
    reportLine(errorText ? errorText : "");
    if (glErrorCount >= glErrorLimit) {
        reportLine("\nToo many OpenGL errors! No more reporting.\n");
        glErrorCount = -1;
    }
}
