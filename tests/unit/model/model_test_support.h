#pragma once
// Shared helpers of the model tests: fixture loading, scratch reports and death-test capture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/report_log.h"
#include "model/star_orders.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"
#include "tests/support/fatal_report.h"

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

// The items of slot i of an integer list.
inline std::vector<int> slotOf(const IntList* list, int i) {
    return std::vector<int>(list->getListItemsPtr(i), list->getListItemsPtr(i) + list->lists[i]->itemCount);
}

// 1/√3: a coordinate of a unit cube's corner on the unit sphere.
const double S3 = 1 / std::sqrt(3.0);

inline const Vector3& coordOf(const DoubleList* list, int slot) { return *asVector3(list->getListItemsPtr(slot)); }

#define EXPECT_VEC_NEAR(v, ex, ey, ez, tol) \
    do {                                    \
        const Vector3 vv_ = (v);            \
        EXPECT_NEAR(vv_.x, (ex), (tol));    \
        EXPECT_NEAR(vv_.y, (ey), (tol));    \
        EXPECT_NEAR(vv_.z, (ez), (tol));    \
    } while (0)
