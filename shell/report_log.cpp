#include "shell/report_log.h"

std::ofstream ReportLog("ZorvaneReport.txt", std::ios::out | std::ios::trunc);

// Created empty at start-up and held open until exit; nothing is written to it.
static std::ofstream polyT3d("poly.t3d", std::ios::out | std::ios::trunc);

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
