#include "tools/gen_catalogue/symmetry_name.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "tools/gen_catalogue/point_set.h"

namespace {

const Real kTolerance = 1e-7;

Real determinant(const Mat3& a) {
    return a.m[0][0] * (a.m[1][1] * a.m[2][2] - a.m[1][2] * a.m[2][1]) -
           a.m[0][1] * (a.m[1][0] * a.m[2][2] - a.m[1][2] * a.m[2][0]) +
           a.m[0][2] * (a.m[1][0] * a.m[2][1] - a.m[1][1] * a.m[2][0]);
}

Mat3 columns(Vec3 a, Vec3 b, Vec3 c) {
    Mat3 m;
    const Vec3 v[3] = {a, b, c};
    for (int j = 0; j < 3; ++j) {
        m.m[0][j] = v[j].x;
        m.m[1][j] = v[j].y;
        m.m[2][j] = v[j].z;
    }
    return m;
}

Mat3 inverse(const Mat3& a) {
    const Real det = determinant(a);
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            r.m[i][j] = (a.m[i1][j1] * a.m[i2][j2] - a.m[i1][j2] * a.m[i2][j1]) / det;
        }
    return r;
}

Mat3 transpose(const Mat3& a) {
    Mat3 t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.m[i][j] = a.m[j][i];
    return t;
}

bool isIdentity(const Mat3& a) { return maxDifference(a, Mat3{}) < kTolerance; }

struct Shape {
    PointSet points;
    std::set<std::vector<int>> faces;  // corner sets, sorted
};

Shape shapeOf(const ModelData& model) {
    Shape s;
    for (const Vec3& v : model.vertices) s.points.indexOf(v);
    for (const FaceData& f : model.faces) {
        std::vector<int> corners = f.corners;
        std::sort(corners.begin(), corners.end());
        s.faces.insert(corners);
    }
    return s;
}

bool keepsShape(const Mat3& m, const ModelData& model, const Shape& shape) {
    if (!isIdentity(m * transpose(m))) return false;
    std::vector<int> image(model.vertices.size());
    for (size_t v = 0; v < model.vertices.size(); ++v)
        if ((image[v] = shape.points.find(m * model.vertices[v])) < 0) return false;
    for (const FaceData& f : model.faces) {
        std::vector<int> corners;
        for (int c : f.corners) corners.push_back(image[c]);
        std::sort(corners.begin(), corners.end());
        if (!shape.faces.count(corners)) return false;
    }
    return true;
}

// A frame at vertex 0: the vertex and two neighbours that are not in one plane with the centre.
bool frameAtVertexZero(const ModelData& model, int& a, int& b) {
    const std::vector<int>& n = model.neighbours[0];
    for (a = 0; a < static_cast<int>(n.size()); ++a)
        for (b = 0; b < static_cast<int>(n.size()); ++b)
            if (a != b &&
                std::fabs(determinant(columns(model.vertices[0], model.vertices[n[a]], model.vertices[n[b]]))) > 1e-3)
                return true;
    return false;
}

std::vector<Mat3> symmetries(const ModelData& model) {
    int a = 0, b = 0;
    if (!frameAtVertexZero(model, a, b)) throw std::runtime_error("no frame at vertex 0");
    const std::vector<Vec3>& p = model.vertices;
    const Mat3 from = inverse(columns(p[0], p[model.neighbours[0][a]], p[model.neighbours[0][b]]));
    const Shape shape = shapeOf(model);
    std::vector<Mat3> group;
    for (size_t v = 0; v < p.size(); ++v) {
        const std::vector<int>& n = model.neighbours[v];
        for (int i : n)
            for (int j : n) {
                if (i == j) continue;
                const Mat3 m = columns(p[v], p[i], p[j]) * from;
                if (keepsShape(m, model, shape)) group.push_back(m);
            }
    }
    return group;
}

// The order of an element (at most 60 in these groups).
int orderOf(const Mat3& m) {
    Mat3 power = m;
    for (int k = 1; k <= 60; ++k) {
        if (isIdentity(power)) return k;
        power = power * m;
    }
    throw std::runtime_error("element of infinite order");
}

Vec3 rotationAxis(const Mat3& r) {
    const Vec3 a = {r.m[2][1] - r.m[1][2], r.m[0][2] - r.m[2][0], r.m[1][0] - r.m[0][1]};
    if (length(a) > kTolerance) return normalised(a);
    // A half turn: the axis is any non-zero column of r + 1.
    for (int j = 0; j < 3; ++j) {
        const Vec3 c = {r.m[0][j] + (j == 0), r.m[1][j] + (j == 1), r.m[2][j] + (j == 2)};
        if (length(c) > kTolerance) return normalised(c);
    }
    return {0, 0, 1};
}

bool containsMatrix(const std::vector<Mat3>& group, const Mat3& m) {
    for (const Mat3& g : group)
        if (maxDifference(g, m) < kTolerance) return true;
    return false;
}

}  // namespace

std::string symmetryGroupName(const ModelData& model) {
    const std::vector<Mat3> group = symmetries(model);
    Mat3 minusOne;
    for (int i = 0; i < 3; ++i) minusOne.m[i][i] = -1;
    const bool inversion = containsMatrix(group, minusOne);
    bool proper = true;
    int threeFold = 0, fourFold = 0, fiveFold = 0, mainOrder = 1;
    Mat3 mainRotation;
    for (const Mat3& g : group) {
        if (determinant(g) < 0) {
            proper = false;
            continue;
        }
        const int order = orderOf(g);
        threeFold += order == 3;
        fourFold += order == 4;
        fiveFold += order == 5;
        if (order > mainOrder) {
            mainOrder = order;
            mainRotation = g;
        }
    }
    if (threeFold > 2) {  // more than one three-fold axis: a polyhedral group
        if (fiveFold) return inversion ? "Ih" : "I";
        if (fourFold) return proper ? "O" : "Oh";
        return proper ? "T" : inversion ? "Th" : "Td";
    }
    const std::string n = std::to_string(mainOrder);
    if (proper) return "D" + n;
    const Mat3 horizontalMirror = reflection(rotationAxis(mainRotation));
    return "D" + n + (containsMatrix(group, horizontalMirror) ? "h" : "d");
}
