#include <algorithm>
#include <sstream>

#include "catalogue_model.h"

namespace {

const double kTolerance = 4e-15;  // a few units in the last place of the printed values
const double kPi = 3.14159265358979323846;

TEST(CatalogueGeometry, VerticesLieOnTheUnitSphereAroundTheOrigin) {
    forEachModel([](const DataFile& file, const CatalogueRow&) {
        Point sum{0, 0, 0};
        for (int v = 0; v < file.vertexCount; ++v) {
            EXPECT_NEAR(norm(file.vertices[v]), 1.0, kTolerance) << "vertex " << v;
            for (int i = 0; i < 3; ++i) sum[i] += file.vertices[v][i];
        }
        EXPECT_LT(norm(sum) / file.vertexCount, kTolerance);
    });
}

TEST(CatalogueGeometry, AllEdgesHaveOneLength) {
    forEachModel([](const DataFile& file, const CatalogueRow&) {
        const double edge = dist(file.vertices[0], file.vertices[file.neighbours[0][0]]);
        EXPECT_GT(edge, 0.01);
        for (int a = 0; a < file.vertexCount; ++a)
            for (int b : file.neighbours[a]) EXPECT_NEAR(dist(file.vertices[a], file.vertices[b]), edge, kTolerance);
    });
}

// A regular {n/d} walked corner by corner: planar, and corners j steps apart along the walk are
// 2 r sin(pi d j / n) apart, r being the polygon's circumradius.
TEST(CatalogueGeometry, FacesArePlanarRegularPolygonsOfTheirType) {
    forEachModel([](const DataFile& file, const CatalogueRow&) {
        for (int f = 0; f < file.faceCount; ++f) {
            const DataFace& face = file.faces[f];
            const Point c = faceCentre(file, face);
            const Point* v[10];
            for (int j = 0; j < face.n; ++j) v[j] = &file.vertices[face.corners[j]];
            Point m = cross(minus(*v[0], c), minus(*v[1], c));
            const double scale = norm(m);
            ASSERT_GT(scale, 1e-6) << "face " << f;
            for (double& x : m) x /= scale;
            const double edge = dist(*v[0], *v[1]);
            const double r = edge / (2 * std::sin(kPi * face.d / face.n));
            for (int i = 0; i < face.n; ++i) {
                EXPECT_NEAR(dot(minus(*v[i], c), m), 0.0, kTolerance) << "face " << f << " not planar";
                for (int j = i + 1; j < face.n; ++j)
                    EXPECT_NEAR(dist(*v[i], *v[j]), 2 * r * std::fabs(std::sin(kPi * face.d * (j - i) / face.n)),
                                kTolerance)
                        << "face " << f << " corners " << i << ", " << j;
            }
        }
    });
}

// The face centre with the loader's arithmetic: the coordinates summed in walk order, then
// divided by n. For a face through the centre it is rounding noise, which the clockwise test
// sees too.
Point loaderCentre(const DataFile& f, const DataFace& face) {
    Point sum{0, 0, 0};
    for (int v : face.corners)
        for (int i = 0; i < 3; ++i) sum[i] += f.vertices[v][i];
    for (double& x : sum) x /= face.n;
    return sum;
}

// The right-hand normal of the first two corners points away from the centre; faces through the
// centre follow the fixed rule that the first clearly non-zero component of that normal is
// positive. None is clockwise by the loader's test (inward on all three axes).
TEST(CatalogueGeometry, FacesPointAwayFromTheCentre) {
    forEachModel([](const DataFile& file, const CatalogueRow& row) {
        int throughCentre = 0;
        for (int f = 0; f < file.faceCount; ++f) {
            const DataFace& face = file.faces[f];
            const Point c = loaderCentre(file, face);
            const Point m = cross(minus(file.vertices[face.corners[0]], c), minus(file.vertices[face.corners[1]], c));
            EXPECT_FALSE(c[0] * m[0] < 0 && c[1] * m[1] < 0 && c[2] * m[2] < 0) << "face " << f << " clockwise";
            if (norm(c) >= 1e-6) {
                EXPECT_GT(dot(m, c), 1e-6) << "face " << f;
                continue;
            }
            ++throughCentre;
            const double limit = 1e-9 * norm(m);
            const double first = std::fabs(m[0]) > limit ? m[0] : std::fabs(m[1]) > limit ? m[1] : m[2];
            EXPECT_GT(first, 0.0) << "face " << f << " through the centre";
        }
        EXPECT_EQ(throughCentre, row.throughCentre);
    });
}

// The cycle of faces round every vertex is the catalogue's vertex configuration, read from any
// start in either direction. A type n/d stands for the polygon {n/min(d, n-d)}; n/d with
// 2d > n marks a face whose vertex-figure side runs backwards: the turn from one neighbour to
// the next across that face, seen from outside, goes against the turn across the forward faces
// (faces through the centre turn by a half circle and match either way). And every vertex sees
// the others at the same set of distances.
struct Corner {
    std::pair<int, int> type;  // n, min(d, n - d)
    int sense;                 // +1 forward, -1 backwards, 0 either
};

std::vector<Corner> catalogueCorners(const std::string& configuration) {
    std::vector<Corner> corners;
    std::istringstream in(configuration);
    std::string part;
    while (std::getline(in, part, '.')) {
        const auto t = parseRatio(part);
        corners.push_back({{t.first, std::min(t.second, t.first - t.second)}, 2 * t.second > t.first ? -1 : 1});
    }
    return corners;
}

std::vector<Corner> vertexCorners(const DataFile& file, int v) {
    std::vector<Corner> corners;
    const int k = file.degree;
    const Point& p = file.vertices[v];
    for (int j = 0; j < k; ++j) {
        const DataFace& face = file.faces[file.vertexFaces[v][j]];
        const Point a = file.vertices[file.neighbours[v][j]], b = file.vertices[file.neighbours[v][(j + 1) % k]];
        const double turn = dot(cross(minus(a, p), minus(b, p)), p);
        const int sense = norm(faceCentre(file, face)) < 1e-9 ? 0 : turn > 0 ? 1 : -1;
        corners.push_back({{face.n, face.d}, sense});
    }
    return corners;
}

bool sameCycle(const std::vector<Corner>& seen, const std::vector<Corner>& expected) {
    const size_t k = expected.size();
    for (size_t s = 0; s < k; ++s)
        for (int direction : {1, -1})
            for (int flip : {1, -1}) {
                bool all = true;
                for (size_t j = 0; j < k && all; ++j) {
                    const Corner& e = expected[(s + k + direction * static_cast<int>(j)) % k];
                    all = seen[j].type == e.type && (seen[j].sense == 0 || seen[j].sense == flip * e.sense);
                }
                if (all) return true;
            }
    return false;
}

std::vector<double> sortedDistances(const DataFile& file, int v) {
    std::vector<double> d;
    for (const Point& p : file.vertices) d.push_back(dist(file.vertices[v], p));
    std::sort(d.begin(), d.end());
    return d;
}

TEST(CatalogueGeometry, EveryVertexHasTheCatalogueConfiguration) {
    forEachModel([](const DataFile& file, const CatalogueRow& row) {
        const std::vector<Corner> expected = catalogueCorners(row.configuration);
        ASSERT_EQ(expected.size(), static_cast<size_t>(file.degree));
        const std::vector<double> fromFirst = sortedDistances(file, 0);
        for (int v = 0; v < file.vertexCount; ++v) {
            ASSERT_TRUE(sameCycle(vertexCorners(file, v), expected))
                << "vertex " << v << " is no " << row.configuration;
            const std::vector<double> fromHere = sortedDistances(file, v);
            for (size_t i = 0; i < fromHere.size(); ++i)
                ASSERT_NEAR(fromHere[i], fromFirst[i], 1e-13) << "vertex " << v << " sees other distances";
        }
    });
}

}  // namespace
