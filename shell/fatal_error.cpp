#include "shell/fatal_error.h"

#include <cstdlib>

#include "shell/report_log.h"

static FatalShutdown fatalShutdown = nullptr;
static FatalExit fatalExit = nullptr;

void setFatalShutdown(FatalShutdown shutdown) { fatalShutdown = shutdown; }
void setFatalExit(FatalExit exitHook) { fatalExit = exitHook; }

[[noreturn]] static void shutDownAndExit() {
    if (fatalShutdown) fatalShutdown();
    if (fatalExit) fatalExit();
    std::exit(0);
}

void fatalError(const char* a) {
    reportPieces(a);
    shutDownAndExit();
}

void fatalError(const char* a, const char* b) {
    reportPieces(a, b);
    shutDownAndExit();
}

void fatalError(const char* a, const char* b, const char* c) {
    reportPieces(a, b, c);
    shutDownAndExit();
}
