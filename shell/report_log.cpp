#include "shell/report_log.h"

// Constructed before every other static object; the program opens it (report_startup.cpp), tests
// and tools point it where they like with reportOpen. While closed, lines go nowhere.
std::ofstream ReportLog __attribute__((init_priority(101)));

void reportLine(const char* text) {
    ReportLog << text << '\n';
    ReportLog.flush();
}

void reportPieces(const char* a, const char* b, const char* c) {
    if (a) ReportLog << a;
    if (b) ReportLog << b;
    if (c) ReportLog << c;
    ReportLog << '\n';
    ReportLog.flush();
}

void reportOpen(const char* path) {
    if (ReportLog.is_open()) ReportLog.close();
    ReportLog.clear();
    ReportLog.open(path, std::ios::out | std::ios::trunc);
}
