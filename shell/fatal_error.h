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

// Replaces the final exit (default: exit(0)). A harness may install one that unwinds
// (longjmp or throw) so that a fatal error counts as a handled case; it must not return.
using FatalExit = void (*)();
void setFatalExit(FatalExit exitHook);
