#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue_rows.h"
#include "data_file.h"

// Runs check on every committed data file (data/uniforms/polNNN.txt) with its catalogue row;
// failures name the file.
template <typename Check>
void forEachModel(Check check) {
    ASSERT_EQ(catalogueRows().size(), 109u) << "catalogue table unreadable";
    for (const CatalogueRow& row : catalogueRows()) {
        char label[16];
        std::snprintf(label, sizeof label, "pol%03d", row.number);
        SCOPED_TRACE(label);
        DataFile file;
        std::string error;
        const bool read = readDataFile(dataFilePath(ZV_DATA_DIR "/uniforms", row.number), file, error);
        EXPECT_TRUE(read) << error;
        if (read) check(file, row);
    }
}

// Small vector helpers over the coordinates as read.
using Point = std::array<double, 3>;

inline Point minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline double dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Point cross(const Point& a, const Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double norm(const Point& a) { return std::sqrt(dot(a, a)); }
inline double dist(const Point& a, const Point& b) { return norm(minus(a, b)); }

inline Point faceCentre(const DataFile& f, const DataFace& face) {
    Point c{0, 0, 0};
    for (int v : face.corners)
        for (int i = 0; i < 3; ++i) c[i] += f.vertices[v][i] / face.n;
    return c;
}

// Does some side of the face join a and b?
inline bool hasSide(const DataFace& face, int a, int b) {
    for (int j = 0; j < face.n; ++j) {
        const int p = face.corners[j], q = face.corners[(j + 1) % face.n];
        if ((p == a && q == b) || (p == b && q == a)) return true;
    }
    return false;
}
