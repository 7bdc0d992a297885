#pragma once
// Checks between the stages of the solid and of the paper net, and the one every solid passes
// before it leaves the program. Each names the stage whose output it holds and what broke there,
// as a BuildFailure (under the model being built: modelSolid and the nets name it). The pipelines
// run the checks between stages where stageChecksOn() says so, in the Debug and the sanitized
// builds; the plain build's stages pay nothing for them. The checks are built in every build, so
// that tests can hold them to broken inputs.
#include <stdexcept>
#include <string>
#include <vector>

#include "model/solid/solid_mesh.h"
#include "model/solid/solid_pieces.h"

// Whether the pipelines check between their stages (ZV_STAGE_CHECKS, set for Debug and
// sanitized builds).
bool stageChecksOn();

// A solid or a net that cannot be built right: the model it was built for (what the innermost
// FatalContext named, "" for none), the stage that broke and why. what() is "stage STAGE: WHY".
// Whoever asks for a solid or a net catches it, names the model and goes on or ends with 1.
class BuildFailure : public std::runtime_error {
public:
    BuildFailure(std::string model, std::string stage, const std::string& reason);
    const std::string model, stage, reason;
};

// A stage's output is wrong: throws the BuildFailure "stage STAGE: WHAT" under the model being
// built.
[[noreturn]] void stageFailed(const char* stage, const std::string& what);

// Every piece has three corners or more, none twice, and turns anticlockwise about its plane's
// normal at each of them (it is convex).
void checkPieces(const char* stage, const std::vector<SolidPiece>& pieces, const std::vector<FacePlane>& planes,
                 const std::vector<Vector3>& points);

// The triangles' corners are points of the mesh, three different ones; the surface is closed
// (each side run back along by as many sides of other triangles) and oriented outwards (it
// encloses a positive volume, where it encloses any).
void checkClosed(const char* stage, const SolidMesh& mesh);

// The solid as it leaves the program, checked in every build (modelSolid runs it, so every writer,
// net and measure of a model's solid gets it): triangles there are, every cut piece's side met by
// another piece (SolidMesh::unmatchedEdges is 0), checkClosed holds, and no triangle is a sliver
// (lower over its longest side than Tolerances::finest() of the farthest point's distance from the
// centre: the catalogue's lowest is 80 times that), under the stage name "checkSolid". Its cost
// is linear in the triangles.
void checkSolid(const SolidMesh& mesh);
