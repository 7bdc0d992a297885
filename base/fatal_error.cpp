#include "base/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/report_log.h"

static FatalShutdown fatalShutdown = nullptr;
static FatalExit fatalExit = nullptr;
static int fatalExitStatus = 1;
static const char* fatalContext = nullptr;
static const char* programName = nullptr;
static std::string message;

void setFatalShutdown(FatalShutdown shutdown) { fatalShutdown = shutdown; }
void setFatalExit(FatalExit exitHook) { fatalExit = exitHook; }
void setFatalExitStatus(int status) { fatalExitStatus = status; }
void setFatalProgramName(const char* name) { programName = name; }
const std::string& fatalMessage() { return message; }

FatalContext::FatalContext(const char* context) : previous(fatalContext) { fatalContext = context; }
FatalContext::~FatalContext() { fatalContext = previous; }
const char* fatalContextName() { return fatalContext ? fatalContext : ""; }

// The pieces on one line: line breaks inside become blanks, trailing ones go.
static std::string oneLine(const char* a, const char* b, const char* c) {
    std::string text = fatalContext ? std::string(fatalContext) + " : " : "";
    for (const char* piece : {a, b, c})
        if (piece) text += piece;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& ch : text)
        if (ch == '\n' || ch == '\r') ch = ' ';
    return text;
}

[[noreturn]] static void fail(const char* a, const char* b = nullptr, const char* c = nullptr) {
    if (fatalContext) ReportLog << fatalContext << " : ";
    reportPieces(a, b, c);
    message = oneLine(a, b, c);
    if (programName) std::fprintf(stderr, "%s: %s\n", programName, message.c_str());
    if (fatalShutdown) fatalShutdown();
    if (fatalExit) fatalExit();
    std::exit(fatalExitStatus);
}

void fatalError(const char* a) { fail(a); }

void fatalError(const char* a, const char* b) { fail(a, b); }

void fatalError(const char* a, const char* b, const char* c) { fail(a, b, c); }
