#include <cmath>
#include <vector>

#include "model_test_support.h"

namespace {

std::vector<std::string> tokensOf(const std::string& fixture) {
    std::istringstream in(readWholeFile(fixturePath(fixture)));
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

// Loads a fixture with some tokens replaced; returns the model and leaves its report in
// <label>.report.txt.
UniformPoly* loadVariant(const std::string& label, const std::string& fixture,
                         const std::vector<std::pair<int, std::string>>& edits) {
    std::vector<std::string> t = tokensOf(fixture);
    for (const auto& e : edits) t[e.first] = e.second;
    std::string text;
    for (const std::string& s : t) text += s + "\n";
    writeWholeFile(label + ".txt", text);
    reportOpen((label + ".report.txt").c_str());
    return new UniformPoly(sharedStarOrders(), (label + ".txt").c_str());
}

TEST(FaceCoords, CubeCentresNormalsAndEdgeMidpoints) {
    UniformPoly* cube = loadFixture("cube.txt");
    EXPECT_VEC_NEAR(coordOf(cube->faceCoordsList, 0), 0, 0, S3, 1e-12);
    EXPECT_VEC_NEAR(coordOf(cube->faceNormsList, 0), 0, 0, 1, 1e-12);
    EXPECT_VEC_NEAR(coordOf(cube->faceOutNormsList, 0), 0, 0, 1, 1e-12);
    EXPECT_FALSE(cube->hasClockwiseFaces);
    EXPECT_FALSE(cube->hasHemiFaces);
    for (int e = 0; e < cube->numEdges; ++e) {
        const int* ends = cube->edgeVertsList->getListItemsPtr(e);
        Vector3 mid;
        add_vec(&coordOf(cube->vertCoordsList, ends[0]), &coordOf(cube->vertCoordsList, ends[1]), &mid);
        scale_vec_in_place(0.5, &mid);
        EXPECT_VEC_NEAR(coordOf(cube->edgeCoordsList, e), mid.x, mid.y, mid.z, 1e-15);
        EXPECT_NEAR(vec_length(&coordOf(cube->edgeNormsList, e)), 1, 1e-12);
    }
    EXPECT_EQ(readWholeFile("cube.txt.report.txt"), "");
}

TEST(FaceCoords, ClockwiseWarningNamesTheModelRightAligned) {
    // Tetrahedron face 0 walked the other way: its normal points inward on all three axes.
    loadVariant("tetCw", "tetrahedron.txt", {{50, "1"}, {52, "2"}});
    EXPECT_EQ(readWholeFile("tetCw.report.txt"), "  1 has (some) clockwise faces\n");
    UniformPoly* p = loadVariant("tetCw104", "tetrahedron.txt", {{0, "104"}, {50, "1"}, {52, "2"}});
    EXPECT_TRUE(p->hasClockwiseFaces);
    EXPECT_EQ(readWholeFile("tetCw104.report.txt"), "104 has (some) clockwise faces\n");
    // A retrograde 3/2 walk of the same reversed list faces outward again.
    p = loadVariant("tetRetro", "tetrahedron.txt", {{49, "2"}, {50, "1"}, {52, "2"}});
    EXPECT_FALSE(p->hasClockwiseFaces);
    EXPECT_VEC_NEAR(coordOf(p->faceNormsList, 0), coordOf(p->faceOutNormsList, 0).x, coordOf(p->faceOutNormsList, 0).y,
                    coordOf(p->faceOutNormsList, 0).z, 1e-12);
    // The cube's top walked backwards points inward, but only on z: no warning.
    p = loadVariant("cubeTopDown", "cube.txt", {{75, "6"}, {77, "0"}});
    EXPECT_VEC_NEAR(coordOf(p->faceNormsList, 0), 0, 0, -1, 1e-12);
    EXPECT_FALSE(p->hasClockwiseFaces);
    EXPECT_EQ(readWholeFile("cubeTopDown.report.txt"), "");
}

TEST(FaceCoords, FacesThroughTheCentre) {
    UniformPoly* p = loadFixture("tetrahemihexahedron.txt");
    EXPECT_TRUE(p->hasHemiFaces);
    int hemi = 0;
    for (int f = 0; f < p->numFaces; ++f) {
        bool square = p->faceTypesList->getListItemsPtr(f)[0].n == 4;
        EXPECT_EQ(p->faceHemiFlags[f], square ? 1 : 0) << f;
        hemi += p->faceHemiFlags[f];
        const Vector3& out = coordOf(p->faceOutNormsList, f);
        if (square) {
            EXPECT_VEC_NEAR(out, coordOf(p->faceNormsList, f).x, coordOf(p->faceNormsList, f).y,
                            coordOf(p->faceNormsList, f).z, 0);
            EXPECT_NE(p->faceOutNormsList->lists[f], p->faceNormsList->lists[f]);  // a copy
        }
        EXPECT_NEAR(vec_length(&out), 1, 1e-12);
    }
    EXPECT_EQ(hemi, 3);
    EXPECT_EQ(readWholeFile("tetrahemihexahedron.txt.report.txt"), "  4 has (some) hemispherical faces\n");
    // Both warnings, clockwise first. Face 0 of this model is a triangle, 4 0 2.
    loadVariant("hemiCw", "tetrahemihexahedron.txt", {{70, "2"}, {72, "4"}});
    EXPECT_EQ(readWholeFile("hemiCw.report.txt"),
              "  4 has (some) clockwise faces\n  4 has (some) hemispherical faces\n");
}

}  // namespace
