// The checks between the solid's stages fire on broken outputs, naming the stage and what broke,
// as a BuildFailure; they pass what the stages make.
#include <string>

#include "base/fatal_error.h"
#include "model/solid/stage_checks.h"
#include "solid_fixtures.h"
#include "tests/support/build_refusal.h"

namespace {

struct BrokenMesh {
    std::string name;
    SolidMesh mesh;
    std::string says;
};

SolidMesh withoutLastTriangle(SolidMesh mesh) {
    mesh.triangles.pop_back();
    return mesh;
}

SolidMesh insideOut(SolidMesh mesh) {
    for (SolidTriangle& t : mesh.triangles) std::swap(t.corners[1], t.corners[2]);
    return mesh;
}

SolidMesh withACornerTwice(SolidMesh mesh) {
    mesh.triangles.push_back(SolidTriangle{{0, 0, 1}, 0});
    return mesh;
}

// The box's triangle 0 (0, 2, 3) cut at a point height above the middle of its side 0-2, into
// two triangles and a third over that side as low as height: still closed and outward.
SolidMesh withLowTriangle(SolidMesh mesh, double height) {
    mesh.points.push_back({height, 0.5, 0});
    mesh.triangles[0] = SolidTriangle{{0, 8, 3}, 0};
    mesh.triangles.push_back(SolidTriangle{{8, 2, 3}, 0});
    mesh.triangles.push_back(SolidTriangle{{0, 2, 8}, 0});
    return mesh;
}

SolidMesh withUnmatchedEdges(SolidMesh mesh, int count) {
    mesh.unmatchedEdges = count;
    return mesh;
}

}  // namespace

TEST(StageChecks, AClosedMeshAndConvexPiecesPass) {
    checkClosed("visibleTriangles", boxMesh({0, 0, 0}, {1, 1, 1}));
    CutFaces cut(prismFaces({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 1));
    checkPieces("solidPieces", cut.pieces, cut.planes.planes, cut.weld.points());
    checkClosed("visibleTriangles", cut.visible());
    checkSolid(boxMesh({-1, -1, -1}, {1, 1, 1}));
    checkSolid(withLowTriangle(boxMesh({0, 0, 0}, {1, 1, 1}), 1e-3));
}

TEST(StageChecks, ABrokenMeshIsRefusedNamingTheStage) {
    const BrokenMesh cases[] = {
        {"a triangle missing", withoutLastTriangle(boxMesh({0, 0, 0}, {1, 1, 1})),
         "stage roundThinTriangles: not closed: side"},
        {"inside out", insideOut(boxMesh({0, 0, 0}, {1, 1, 1})),
         "stage roundThinTriangles: not oriented outwards: the surface encloses a volume of -1"},
        {"a corner twice", withACornerTwice(boxMesh({0, 0, 0}, {1, 1, 1})),
         "stage roundThinTriangles: triangle 12 has a corner twice"},
    };
    for (const BrokenMesh& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal = buildRefusal([&] { checkClosed("roundThinTriangles", c.mesh); });
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
    }
}

// The gate every solid passes before it leaves the program, in every build: the stage named is
// checkSolid, whichever check failed.
TEST(StageChecks, AWrongSolidIsRefusedAtTheGateNamingWhatBroke) {
    const SolidMesh box = boxMesh({0, 0, 0}, {1, 1, 1});
    const BrokenMesh cases[] = {
        {"no triangle", SolidMesh{}, "stage checkSolid: the solid is empty: no piece faces the outside"},
        {"sheets whose rims meet nothing", withUnmatchedEdges(box, 4),
         "stage checkSolid: not closed: 4 sides of the cut pieces meet no other piece"},
        // The box's last triangle (1, 7, 5) gone, the first side in the triangles' order left
        // without its way back is 5-7, of triangle 2 (4, 5, 7).
        {"a triangle missing", withoutLastTriangle(box),
         "stage checkSolid: not closed: side 5-7 runs forward 1 and back 0 times"},
        {"inside out", insideOut(box), "stage checkSolid: not oriented outwards: the surface encloses a volume of -1"},
        {"a corner twice", withACornerTwice(box), "stage checkSolid: triangle 12 has a corner twice"},
        // The least is 1e-5 of the farthest corner's distance from the centre, the square root of 3.
        {"a sliver", withLowTriangle(box, 1e-7),
         "stage checkSolid: triangle 13 is a sliver: 1e-07 high over a side of 1, the least is 1.73205e-05"},
    };
    for (const BrokenMesh& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal = buildRefusal([&] { checkSolid(c.mesh); });
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
    }
}

TEST(StageChecks, APieceTurningClockwiseIsRefusedUnderTheModelBeingBuilt) {
    CutFaces cut(boxFaces({0, 0, 0}, {1, 1, 1}));
    std::vector<SolidPiece> pieces = cut.pieces;
    std::swap(pieces[2].corners[0], pieces[2].corners[1]);
    FatalContext model("uniforms/pol006.txt (CUBE)");
    std::string refusal =
        buildRefusal([&] { checkPieces("solidPieces", pieces, cut.planes.planes, cut.weld.points()); });
    EXPECT_EQ(
        refusal.find("uniforms/pol006.txt (CUBE) | stage solidPieces: piece 2 of face 2 turns clockwise at corner"), 0u)
        << refusal;
}
