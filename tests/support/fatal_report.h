#pragma once
// Death tests of the one exit path: a body run in a child process must end through fatalError,
// which exits with code 1 after writing its reason to the report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/report_log.h"

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs body in a child whose report goes to name.report.txt; the child must exit with code 1
// (a body that returns exits with 3). Returns what the child wrote to its report.
template <typename Body>
std::string fatalReport(const std::string& name, Body body) {
    std::string path = name + ".report.txt";
    reportOpen(path.c_str());
    EXPECT_EXIT(
        {
            body();
            std::exit(3);
        },
        ::testing::ExitedWithCode(1), "")
        << name;
    return readWholeFile(path);
}
