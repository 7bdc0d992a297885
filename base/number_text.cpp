#include "base/number_text.h"

#include <cstdlib>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the digits starting at at end.
size_t skipDigits(const std::string& text, size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

size_t skipSign(const std::string& text) { return !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0; }

}  // namespace

bool readWholeNumber(const std::string& text, long lo, long hi, int& value) {
    const size_t first = skipSign(text);
    const size_t end = skipDigits(text, first);
    if (end == first || end != text.size() || end - first > 12) return false;
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (v < lo || v > hi) return false;
    value = static_cast<int>(v);
    return true;
}

bool readDecimalNumber(const std::string& text, double lo, double hi, double& value) {
    const size_t first = skipSign(text);
    size_t end = skipDigits(text, first);
    size_t digits = end - first;
    if (end < text.size() && text[end] == '.') {
        const size_t fraction = skipDigits(text, end + 1);
        digits += fraction - end - 1;
        end = fraction;
    }
    if (digits == 0 || end != text.size()) return false;
    const double v = std::strtod(text.c_str(), nullptr);
    if (!(v >= lo && v <= hi)) return false;
    value = v;
    return true;
}
