#pragma once
// Text layout of the message box, kept apart from Xlib so it can be tested.
#include <string>
#include <vector>

// Splits at line breaks and expands tabs to the next multiple of eight columns.
std::vector<std::string> messageLines(const char* text);
