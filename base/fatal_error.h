#pragma once
// The one way out for conditions the program cannot continue from: the reason goes to the
// report file, the display is closed, the error box is shown, and the process exits with 0.

[[noreturn]] void fatalError(const char* a);
[[noreturn]] void fatalError(const char* a, const char* b);
[[noreturn]] void fatalError(const char* a, const char* b, const char* c);

// Closes the display and shows the box; installed by the executable. Without one (tests,
// tools) the reason is only written to the report.
using FatalShutdown = void (*)();
void setFatalShutdown(FatalShutdown shutdown);

// The exit status of a fatal error: 0 for the program, as its users expect; tools that must tell
// failure from success set 1.
void setFatalExitStatus(int status);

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

// Replaces the final exit (default: exit(0)). A harness may install one that unwinds
// (longjmp or throw) so that a fatal error counts as a handled case; it must not return.
using FatalExit = void (*)();
void setFatalExit(FatalExit exitHook);
