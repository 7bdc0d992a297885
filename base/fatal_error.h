#pragma once
// The one way out for conditions the program cannot continue from: the reason goes to the
// report file and, as one line naming the program, to standard error; the display is closed, the
// error box shows the same words, and the process exits with a non-zero status.
#include <string>

[[noreturn]] void fatalError(const char* a);
[[noreturn]] void fatalError(const char* a, const char* b);
[[noreturn]] void fatalError(const char* a, const char* b, const char* c);

// Closes the display and shows the box; installed by the executable. Without one (tests,
// tools) the reason is only written to the report and standard error.
using FatalShutdown = void (*)();
void setFatalShutdown(FatalShutdown shutdown);

// The exit status of a fatal error (default 1).
void setFatalExitStatus(int status);

// The name that starts the line on standard error ("zorvane: uniforms/pol050.txt : ..."); with
// none set (tests) nothing is written there.
void setFatalProgramName(const char* name);

// The reason of the fatal error under way, on one line, with what was being worked on
// ("uniforms/pol050.txt : File open fail: No such file or directory"); empty before one.
const std::string& fatalMessage();

// While one lives, every fatal error names what is being worked on before its reason
// ("uniforms/pol050.txt : File open fail"). Scopes nest; the innermost names.
class FatalContext {
public:
    explicit FatalContext(const char* context);
    ~FatalContext();
    FatalContext(const FatalContext&) = delete;
    FatalContext& operator=(const FatalContext&) = delete;

private:
    const char* previous;
};

// What the innermost FatalContext names ("uniforms/pol050.txt (CUBE)"); "" outside of one.
const char* fatalContextName();

// Replaces the final exit (default: exit with the status above). A harness may install one that
// unwinds (longjmp or throw) so that a fatal error counts as a handled case; it must not return.
using FatalExit = void (*)();
void setFatalExit(FatalExit exitHook);
