// Part of the executable only: before main runs (and before AppState is built), the report file
// and the empty "poly.t3d" are created in the working directory and kept open until exit.
#include <fstream>

#include "shell/report_log.h"

namespace {

struct ReportStartup {
    std::ofstream polyT3d;
    ReportStartup() {
        ReportLog.open("ZorvaneReport.txt", std::ios::out | std::ios::trunc);
        polyT3d.open("poly.t3d", std::ios::out | std::ios::trunc);
    }
};

ReportStartup reportStartup __attribute__((init_priority(102)));

}  // namespace
