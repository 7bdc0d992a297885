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

}  // namespace

TEST(StageChecks, AClosedMeshAndConvexPiecesPass) {
    checkClosed("visibleTriangles", boxMesh({0, 0, 0}, {1, 1, 1}));
    CutFaces cut(prismFaces({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 1));
    checkPieces("solidPieces", cut.pieces, cut.planes.planes, cut.weld.points());
    checkClosed("visibleTriangles", cut.visible());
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
