#include "base/fatal_error.h"

#include <cstdlib>

#include "base/report_log.h"

static FatalShutdown fatalShutdown = nullptr;
static FatalExit fatalExit = nullptr;
static int fatalExitStatus = 0;
static const char* fatalContext = nullptr;

void setFatalShutdown(FatalShutdown shutdown) { fatalShutdown = shutdown; }
void setFatalExit(FatalExit exitHook) { fatalExit = exitHook; }
void setFatalExitStatus(int status) { fatalExitStatus = status; }

FatalContext::FatalContext(const char* context) : previous(fatalContext) { fatalContext = context; }
FatalContext::~FatalContext() { fatalContext = previous; }

static void reportReason(const char* a, const char* b = nullptr, const char* c = nullptr) {
    if (fatalContext) ReportLog << fatalContext << " : ";
    reportPieces(a, b, c);
}

[[noreturn]] static void shutDownAndExit() {
    if (fatalShutdown) fatalShutdown();
    if (fatalExit) fatalExit();
    std::exit(fatalExitStatus);
}

void fatalError(const char* a) {
    reportReason(a);
    shutDownAndExit();
}

void fatalError(const char* a, const char* b) {
    reportReason(a, b);
    shutDownAndExit();
}

void fatalError(const char* a, const char* b, const char* c) {
    reportReason(a, b, c);
    shutDownAndExit();
}
