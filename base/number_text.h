#pragma once
// Numbers typed by a person on a command line, read by one set of rules everywhere: plain
// decimal digits, a leading "-" or "+", for fractions one decimal point; nothing before or after
// (no blanks, no "0x", no exponent, no "inf" or "nan").
#include <string>

// A whole number from lo to hi.
bool readWholeNumber(const std::string& text, long lo, long hi, int& value);

// A decimal number from lo to hi ("0.5", "1", ".25", "-0").
bool readDecimalNumber(const std::string& text, double lo, double hi, double& value);
