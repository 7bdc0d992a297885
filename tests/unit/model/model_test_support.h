#pragma once
// Shared helpers of the model tests: fixture loading, scratch reports and death-test capture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "model/star_orders.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"
#include "shell/report_log.h"

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string fixturePath(const std::string& name) { return std::string(ZV_FIXTURE_DIR) + "/" + name; }

inline const StarOrderTable* sharedStarOrders() {
    static StarOrderTable* table = make_star_orders(20);
    return table;
}

// Loads a fixture model with its warnings going to a report file of its own.
inline UniformPoly* loadFixture(const std::string& name) {
    reportOpen((name + ".report.txt").c_str());
    return new UniformPoly(sharedStarOrders(), fixturePath(name).c_str());
}

// Runs body in a child process that must end through fatalError (exit code 0) and returns what
// the child wrote to its report.
template <typename Body>
std::string fatalReport(const std::string& name, Body body) {
    std::string path = name + ".report.txt";
    reportOpen(path.c_str());
    EXPECT_EXIT(
        {
            body();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "")
        << name;
    return readWholeFile(path);
}

inline const Vector3& coordOf(const DoubleList* list, int slot) { return *asVector3(list->getListItemsPtr(slot)); }

#define EXPECT_VEC_NEAR(v, ex, ey, ez, tol) \
    do {                                    \
        const Vector3 vv_ = (v);            \
        EXPECT_NEAR(vv_.x, (ex), (tol));    \
        EXPECT_NEAR(vv_.y, (ey), (tol));    \
        EXPECT_NEAR(vv_.z, (ez), (tol));    \
    } while (0)
