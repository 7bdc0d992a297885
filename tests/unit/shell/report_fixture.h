#pragma once
// Reads back what the program wrote to its report during a test.
#include <fstream>
#include <sstream>
#include <string>

#include "base/report_log.h"
#include "tests/support/fatal_report.h"

// Each test that checks report lines starts a fresh report file of its own.
struct ScratchReport {
    std::string path;
    explicit ScratchReport(const std::string& name) : path(name + ".report.txt") { reportOpen(path.c_str()); }
    std::string text() const { return readWholeFile(path); }
};
