#include "base/message_box_layout.h"

std::vector<std::string> messageLines(const char* text) {
    std::vector<std::string> lines(1);
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\n') {
            lines.emplace_back();
        } else if (*p == '\t') {
            do lines.back() += ' ';
            while (lines.back().size() % 8 != 0);
        } else {
            lines.back() += *p;
        }
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}
