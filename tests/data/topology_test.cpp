#include <algorithm>
#include <numeric>
#include <set>

#include "catalogue_model.h"

namespace {

bool isNeighbour(const DataFile& f, int a, int b) {
    const auto& list = f.neighbours[a];
    return std::find(list.begin(), list.end(), b) != list.end();
}

bool contains(const DataFace& face, int v) {
    return std::find(face.corners.begin(), face.corners.end(), v) != face.corners.end();
}

TEST(CatalogueTopology, NeighbourListsAreSymmetricAndCountTheEdges) {
    forEachModel([](const DataFile& file, const CatalogueRow&) {
        const int count = file.vertexCount;
        int pairs = 0;
        for (int a = 0; a < count; ++a) {
            const auto& list = file.neighbours[a];
            EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << "repeated neighbour of " << a;
            for (int b : list) {
                ASSERT_TRUE(b >= 0 && b < count && b != a) << a << " -> " << b;
                EXPECT_TRUE(isNeighbour(file, b, a)) << a << " -> " << b << " not symmetric";
                if (a < b) ++pairs;
            }
        }
        EXPECT_EQ(pairs, file.edgeCount);
    });
}

TEST(CatalogueTopology, FacesAreSmallWellTypedAndWalkAlongEdges) {
    forEachModel([](const DataFile& file, const CatalogueRow&) {
        EXPECT_LE(file.faceCount, 300);
        for (int i = 0; i < file.faceCount; ++i) {
            const DataFace& face = file.faces[i];
            EXPECT_TRUE(face.n >= 3 && face.n <= 10) << "face " << i;
            EXPECT_TRUE(face.d >= 1 && 2 * face.d < face.n && std::gcd(face.n, face.d) == 1)
                << "face " << i << " is {" << face.n << "/" << face.d << "}";
            EXPECT_EQ(std::set<int>(face.corners.begin(), face.corners.end()).size(), face.corners.size());
            for (int j = 0; j < face.n; ++j) {
                const int a = face.corners[j], b = face.corners[(j + 1) % face.n];
                ASSERT_TRUE(a >= 0 && a < file.vertexCount) << "face " << i;
                EXPECT_TRUE(isNeighbour(file, a, b)) << "side " << j << " of face " << i << " is no edge";
            }
        }
    });
}

// Round vertex i: edge to neighbour j, face j, edge to neighbour j + 1, ...; so face j has the
// sides from i to neighbours j and j + 1. And each face is listed by exactly its own corners.
TEST(CatalogueTopology, VertexFacesInterleaveWithNeighbours) {
    forEachModel([](const DataFile& file, const CatalogueRow&) {
        const int k = file.degree;
        std::vector<int> listings(file.faceCount, 0);
        for (int i = 0; i < file.vertexCount; ++i) {
            const auto& faces = file.vertexFaces[i];
            EXPECT_EQ(std::set<int>(faces.begin(), faces.end()).size(), faces.size()) << "vertex " << i;
            for (int j = 0; j < k; ++j) {
                const int f = faces[j];
                ASSERT_TRUE(f >= 0 && f < file.faceCount) << "vertex " << i;
                ++listings[f];
                EXPECT_TRUE(contains(file.faces[f], i)) << "vertex " << i << " lists face " << f;
                EXPECT_TRUE(hasSide(file.faces[f], i, file.neighbours[i][j]) &&
                            hasSide(file.faces[f], i, file.neighbours[i][(j + 1) % k]))
                    << "vertex " << i << ", face position " << j;
            }
        }
        for (int f = 0; f < file.faceCount; ++f) EXPECT_EQ(listings[f], file.faces[f].n) << "face " << f;
    });
}

TEST(CatalogueTopology, EachFaceBordersAnEarlierOneAndNoFaceTwice) {
    forEachModel([](const DataFile& file, const CatalogueRow&) {
        for (int f = 0; f < file.faceCount; ++f) {
            const DataFace& face = file.faces[f];
            std::vector<int> across;
            for (int j = 0; j < face.n; ++j) {
                const int a = face.corners[j], b = face.corners[(j + 1) % face.n];
                for (int g = 0; g < file.faceCount; ++g)
                    if (g != f && hasSide(file.faces[g], a, b)) across.push_back(g);
            }
            EXPECT_EQ(across.size(), static_cast<size_t>(face.n)) << "face " << f << " has sides not shared once";
            EXPECT_EQ(std::set<int>(across.begin(), across.end()).size(), across.size())
                << "face " << f << " borders one face along two sides";
            if (f > 0) {
                EXPECT_LT(*std::min_element(across.begin(), across.end()), f) << "face " << f;
            }
        }
    });
}

// The faces that contain both ends of an edge, anywhere in their lists, are exactly the two
// faces that have it as a side.
TEST(CatalogueTopology, EdgeFacesAreExactlyTheTwoSideFaces) {
    forEachModel([](const DataFile& file, const CatalogueRow&) {
        for (int a = 0; a < file.vertexCount; ++a) {
            for (int b : file.neighbours[a]) {
                if (b < a) continue;
                std::vector<int> holding, siding;
                for (int f = 0; f < file.faceCount; ++f) {
                    if (contains(file.faces[f], a) && contains(file.faces[f], b)) holding.push_back(f);
                    if (hasSide(file.faces[f], a, b)) siding.push_back(f);
                }
                EXPECT_EQ(siding.size(), 2u) << "edge " << a << "-" << b;
                EXPECT_EQ(holding, siding) << "edge " << a << "-" << b;
            }
        }
    });
}

}  // namespace
