// Part of the executable only: before main runs (and before AppState is built), the report file
// and the empty "poly.t3d" are created in the working directory and kept open until exit. A file
// that cannot be created is said at once on standard error and kept for the boxes.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "base/report_log.h"

namespace {

void openOrSay(std::ofstream& file, const char* name) {
    errno = 0;
    file.open(name, std::ios::out | std::ios::trunc);
    if (file.is_open()) return;
    const char* reason = errno ? std::strerror(errno) : "unknown error";
    noteWriteProblem(std::string("cannot write ") + name + ": " + reason);
}

struct ReportStartup {
    std::ofstream polyT3d;
    ReportStartup() {
        openOrSay(ReportLog, "ZorvaneReport.txt");
        openOrSay(polyT3d, "poly.t3d");
    }
};

ReportStartup reportStartup __attribute__((init_priority(102)));

}  // namespace
