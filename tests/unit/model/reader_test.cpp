#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "model/poly_catalogue.h"
#include "model_test_support.h"

namespace {

std::vector<std::string> fixtureTokens(const std::string& name) {
    std::istringstream in(readWholeFile(fixturePath(name)));
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

std::string joinTokens(const std::vector<std::string>& tokens, size_t keep) {
    std::string text;
    for (size_t i = 0; i < tokens.size() && i < keep; ++i) text += tokens[i] + (i % 6 == 5 ? "\n" : " ");
    return text;
}

TEST(Reader, HeaderTypesAndEdgeLength) {
    UniformPoly* tet = loadFixture("tetrahedron.txt");
    EXPECT_EQ(tet->polyNumber, 1);
    EXPECT_EQ(tet->name, "TETRAHEDRON");
    EXPECT_EQ(tet->numVerts, 4);
    EXPECT_EQ(tet->numFaces, 4);
    EXPECT_EQ(tet->numEdges, 6);
    EXPECT_EQ(tet->vertDegree, 3);
    EXPECT_NEAR(tet->edgeLength, std::sqrt(8.0 / 3.0), 1e-12);
    EXPECT_EQ(tet->symbolTypes->itemCount, 3);
    EXPECT_EQ(tet->symbolTypes->id, 1);
    EXPECT_EQ(tet->symbolTypes->data[1].n, 2);
    EXPECT_EQ(tet->vertTypes->itemCount, 3);
    EXPECT_EQ(tet->vertTypes->data[2].n, 3);
    EXPECT_EQ(tet->faceTypesList->getListItemsPtr(3)[0].n, 3);
    EXPECT_EQ(tet->faceVertsList->lists[2]->id, 2);
    EXPECT_EQ(tet->edgeEdgesList->slotCount, 6);
    EXPECT_EQ(tet->edgeTypesList->lists[5], nullptr);
}

TEST(Reader, NameTransformSymbolCodeNineAndFreeLabels) {
    std::vector<std::string> t = fixtureTokens("tetrahedron.txt");
    t[1] = "ab_cd_9e-X";
    t[2] = "anything";
    t[7] = "9";
    t[21] = "V:";
    t[34] = "{neighbours}";
    writeWholeFile("named.txt", joinTokens(t, t.size()) + "\ntrailing words are never read");
    reportOpen("named.report.txt");
    UniformPoly poly(sharedStarOrders(), "named.txt");
    EXPECT_EQ(poly.name, "AB CD 9E-X");
    EXPECT_EQ(poly.symbolTypes->itemCount, 4);
    EXPECT_EQ(poly.symbolTypes->id, 0);
    EXPECT_EQ(poly.symbolTypes->data[2].n, 3);
    EXPECT_EQ(poly.symbolTypes->data[3].n, 0);
    EXPECT_EQ(poly.symbolTypes->data[3].d, 0);
    EXPECT_EQ(poly.vertTypes->id, 0);
}

TEST(Catalogue, FileNamesAndLoadingFromTheWorkingDirectoryOrAFolder) {
    EXPECT_EQ(PolyCatalogue::polyFilePath("uniforms", 7), "uniforms/pol007.txt");
    EXPECT_EQ(PolyCatalogue::polyFilePath("uniforms", 42), "uniforms/pol042.txt");
    EXPECT_EQ(PolyCatalogue::polyFilePath("uniforms", 109), "uniforms/pol109.txt");
    mkdir("uniforms", 0755);
    writeWholeFile("uniforms/pol001.txt", readWholeFile(fixturePath("tetrahedron.txt")));
    // A model is its file: the cube's file, numbered 2, as the second.
    writeWholeFile("uniforms/pol002.txt", "2" + readWholeFile(fixturePath("cube.txt")).substr(1));
    reportOpen("catalogue.report.txt");
    PolyCatalogue catalogue(2);
    ASSERT_EQ(catalogue.modelCount, 2);
    EXPECT_EQ(catalogue.polys[0]->polyNumber, 1);
    EXPECT_EQ(catalogue.polys[1]->polyNumber, 2);
    EXPECT_EQ(catalogue.polys[1]->numFaces, 6);
    EXPECT_EQ(catalogue.polys[1]->path, "uniforms/pol002.txt");
    EXPECT_NE(catalogue.shapeTexCoords, nullptr);
    EXPECT_EQ(catalogue.polys[0]->shapeTexCoords, catalogue.shapeTexCoords);
    EXPECT_EQ(catalogue.polys[1]->shapeTexCoords, catalogue.shapeTexCoords);
    PolyCatalogue elsewhere(1, "uniforms");
    EXPECT_EQ(elsewhere.getPoly(0)->numFaces, 4);
    EXPECT_EQ(fatalReport("catalogueMissing", [] { PolyCatalogue three(3); }),
              "uniforms/pol003.txt : File open fail: No such file or directory\n\n");
}

// A malformed file: token edits on a fixture, optionally cut after `keep` tokens.
struct BadFile {
    const char* label;
    const char* fixture;
    std::vector<std::pair<int, std::string>> edits;
    size_t keep;
    const char* message;      // the reason after "<file> : "
    bool endsLine;            // the reader's own checks end their reason with a newline
    const char* before = "";  // warnings written ahead of the message
};

const size_t ALL = 100000;
const char* const TET = "tetrahedron.txt";
const char* const CUBE = "cube.txt";
const std::string TET_V2 = "-0.57735026918962584";
const std::string S = "0.57735026918962584";

// Edits moving every vertex of the cube fixture (corners at +-s) by -s times each of signs.
std::vector<std::pair<int, std::string>> cubeMovedBy(const Vector3& signs) {
    const double s = std::stod(S), by[3] = {signs.x, signs.y, signs.z};
    const std::vector<std::string> tokens = fixtureTokens(CUBE);
    std::vector<std::pair<int, std::string>> edits;
    for (int t = 22; t < 22 + 24; ++t) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", std::stod(tokens[t]) - s * by[(t - 22) % 3]);
        edits.push_back({t, text});
    }
    return edits;
}

TEST(Reader, MalformedFilesEndWithAClearMessage) {
    const std::string longWord(300, 'a');
    const BadFile cases[] = {
        {"empty", TET, {}, 0, "file ends early, expected the model number", true},
        {"cutBeforeFaces", TET, {}, 47, "file ends early, expected the label before the faces", true},
        {"cutInVertexFaces", TET, {}, 78, "file ends early, expected a face of vertex 3", true},
        {"wordCoordinate", TET, {{22, "abc"}}, ALL, "not a number: a coordinate of vertex 0", true},
        {"nanCoordinate", TET, {{25, "nan"}}, ALL, "not a number: a coordinate of vertex 1", true},
        {"realCount", TET, {{3, "4.5"}}, ALL, "not an integer: the vertex count", true},
        {"longCount", TET, {{3, "0000000000000004"}}, ALL, "number too long: the vertex count", true},
        {"longName", TET, {{1, longWord}}, ALL, "word too long: the name", true},
        {"negativeFaces", TET, {{4, "-4"}}, ALL, "face count -4 out of range (1 to 300)", true},
        {"tooManyFaces", TET, {{4, "301"}}, ALL, "face count 301 out of range (1 to 300)", true},
        {"hugeVertices", TET, {{3, "1000000"}}, ALL, "vertex count 1000000 out of range (1 to 3000)", true},
        {"degree11", TET, {{6, "11"}}, ALL, "vertex degree 11 out of range (3 to 10)", true},
        {"fewerEdges", TET, {{5, "7"}}, ALL, "edge count 7 given, but the neighbour lists make 6", true},
        {"moreEdges", TET, {{5, "5"}}, ALL, "edgeVertsList : ItemsList : setList : Range\n", false},
        {"neighbourHigh", TET, {{35, "9"}}, ALL, "neighbour 9 of vertex 0 out of range", true},
        {"neighbourLow", TET, {{35, "-1"}}, ALL, "neighbour -1 of vertex 0 out of range", true},
        {"selfNeighbour", TET, {{35, "0"}}, ALL, "vertex 0 and neighbour 0: a vertex is not its own neighbour", true},
        {"twiceNeighbour", TET, {{36, "1"}}, ALL, "vertex 0 and neighbour 1: neighbour listed twice", true},
        {"asymmetric", CUBE, {{49, "7"}}, ALL, "vertex 0 and neighbour 7: neighbour lists not symmetric", true},
        {"polygon11", TET, {{48, "11"}}, ALL, "Polygon too big, redefine MAX_POLY\n", false},
        {"stepAboveN", TET, {{49, "4"}}, ALL, "Rational construction error\n", false},
        {"stepZero", TET, {{49, "0"}}, ALL, "face 0 has type 3/0, not a polygon", true},
        {"digon", TET, {{48, "2"}}, ALL, "face 0 has type 2/1, not a polygon", true},
        {"faceVertexHigh", TET, {{50, "4"}}, ALL, "vertex 4 of face 0 out of range", true},
        {"sideNoEdge", CUBE, {{76, "6"}, {77, "4"}}, ALL, "side 1 of face 0 (vertices 0 and 6) is no edge", true},
        {"vertexFaceHigh", TET, {{69, "4"}}, ALL, "face 4 of vertex 0 out of range", true},
        {"edgeWithOneFace",
         TET,
         {{65, "2"}, {66, "0"}, {67, "1"}},
         ALL,
         "faceVertsList : ItemsList : getListItemsPtr : Range\n",
         false},
        {"flatFace",
         TET,
         {{25, TET_V2}, {26, TET_V2.substr(1)}, {27, TET_V2}},
         ALL,
         "face 0 has vertices 2 and 1 at one point: 0 apart, within 1e-08 (1e-08 of the model's size)",
         true},
        // The cube's four skew hexagons (Petrie polygons) as faces: every two share two sides,
        // but none is flat.
        {"petrieHexagons",
         "cube_petrie_hexagons.txt",
         {},
         ALL,
         "face 0 is not flat: vertex 5 lies 0.339754 off its plane, beyond 1.09927e-05 (1e-05 of the model's size)",
         true},
        {"crossedDualNeedsFour", CUBE, {{0, "18"}}, ALL, "crossed dual faces need four faces at every vertex", true},
        // Vertex 4 moved opposite vertex 0 (the midpoint of edge 1, 0-4, on the centre) bends the
        // faces round it.
        {"vertexAcross",
         CUBE,
         {{34, "-" + S}, {35, "-" + S}, {36, "-" + S}},
         ALL,
         "face 0 is not flat: vertex 2 lies 0.333333 off its plane, beyond 1e-05 (1e-05 of the model's size)",
         true},
        // The cube moved by the midpoint of edge 1 (0-4), (0, s, s): that midpoint on the centre.
        {"inRadiusZero", CUBE, cubeMovedBy({0, 1, 1}), ALL, "UniformPoly::genDualCoords : inRadius=0\n", false},
        // Kites and flat quadrilaterals treated as crossed dual faces.
        {"kitesNotCrossed",
         "rhombicuboctahedron.txt",
         {{0, "18"}},
         ALL,
         "genDualCoords : 4gon expected to cross",
         false},
        {"flatDualFace",
         "tetrahemihexahedron.txt",
         {{0, "18"}},
         ALL,
         "gen dual coords : face normal\n",
         false,
         " 18 has (some) hemispherical faces\n"},
    };
    for (const BadFile& c : cases) {
        std::vector<std::string> tokens = fixtureTokens(c.fixture);
        for (const auto& edit : c.edits) tokens[edit.first] = edit.second;
        std::string path = std::string(c.label) + ".txt";
        writeWholeFile(path, joinTokens(tokens, c.keep));
        std::string expected = c.before;
        expected += path + " : " + c.message + (c.endsLine ? "\n\n" : "\n");
        EXPECT_EQ(fatalReport(c.label, [&] { UniformPoly poly(sharedStarOrders(), path.c_str()); }), expected)
            << c.label;
    }
    EXPECT_EQ(fatalReport("missing", [] { UniformPoly poly(sharedStarOrders(), "no_such_file.txt"); }),
              "no_such_file.txt : File open fail: No such file or directory\n\n");
}

// Swaps two faces of a model file (their records and their numbers in the vertex face lists).
std::vector<std::string> swapFaces(std::vector<std::string> t, int a, int b) {
    const int V = std::stoi(t[3]), F = std::stoi(t[4]), k = std::stoi(t[6]);
    size_t pos = 21 + 1 + 3 * V + 1 + V * k + 1;
    std::vector<std::vector<std::string>> faces(F);
    for (int f = 0; f < F; ++f) {
        size_t len = 2 + std::stoi(t[pos]);
        faces[f].assign(t.begin() + pos, t.begin() + pos + len);
        pos += len;
    }
    std::swap(faces[a], faces[b]);
    std::vector<std::string> out(t.begin(), t.begin() + (21 + 1 + 3 * V + 1 + V * k + 1));
    for (const auto& face : faces) out.insert(out.end(), face.begin(), face.end());
    out.push_back(t[pos++]);
    for (; pos < t.size(); ++pos) {
        int f = std::stoi(t[pos]);
        out.push_back(std::to_string(f == a ? b : f == b ? a : f));
    }
    return out;
}

TEST(Reader, FaceNumberingWithoutAnUnfoldingTreeIsRejected) {
    std::vector<std::string> t = fixtureTokens(CUBE);
    // The bottom face becomes face 1: it borders no lower-numbered face.
    writeWholeFile("bottomFirst.txt", joinTokens(swapFaces(t, 1, 5), ALL));
    EXPECT_EQ(fatalReport("bottomFirst", [] { UniformPoly poly(sharedStarOrders(), "bottomFirst.txt"); }),
              "bottomFirst.txt : face numbering gives no unfolding tree: face 1 borders no lower-numbered face\n\n");
    // The same swap between two side faces keeps a tree and loads.
    writeWholeFile("sidesSwapped.txt", joinTokens(swapFaces(t, 1, 3), ALL));
    reportOpen("sidesSwapped.report.txt");
    UniformPoly poly(sharedStarOrders(), "sidesSwapped.txt");
    EXPECT_EQ(poly.netRoot->numChildren, 4);
}

}  // namespace
