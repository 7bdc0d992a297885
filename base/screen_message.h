#pragma once
// A short line for the user about something the program just did or could not do (a snapshot
// written, a file that could not be written), shown over any scene for two seconds.
#include <string>

#include "base/atomic_file.h"

void showScreenMessage(const std::string& text);
// "Saved PATH" for a file written, else the reason it was not ("cannot write PATH: ...").
void showOutcome(const WriteOutcome& outcome);
// The line to show at time nowSeconds (steady clock), or "" once it is older than two seconds.
std::string screenMessageAt(double nowSeconds);
// The line to show now.
std::string currentScreenMessage();
// The last line given, shown or not (for the state the tests read).
const std::string& lastScreenMessage();

constexpr double screenMessageSeconds = 2.0;
