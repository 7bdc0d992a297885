#pragma once
// The start-up block of the report and the welcome box's text.
#include <string>

#include "base/command_line.h"

extern const char* const programTitle;  // "Zorvane version 2001/01/21"

void writeStartupBlock(const CommandLine& line);

// The welcome box's text; the command-line help is appended when asked for.
std::string buildWelcomeText(bool withHelp);

// The six implementation strings; a null string is written as "--".
void writeGLStrings(const char* vendor, const char* version, const char* renderer, const char* extensions,
                    const char* gluVersion, const char* gluExtensions);
