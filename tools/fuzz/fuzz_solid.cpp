// The solid and the paper net of a catalogue model with some of its corners moved a hair: the
// input says which model and, five bytes a move, which corner, which coordinate and how far
// (moved_model.h). A solid that is built must be closed, oriented outwards and enclose a volume;
// a net that is built must have its numbers paired and its tabs clear. A refusal by name is a
// right answer; a crash, a sanitizer's report, a hang or a blown memory limit is a finding.
#include <cstdio>
#include <cstdlib>

#include "model/paper/paper_checks.h"
#include "model/paper/paper_surface.h"
#include "model/paper/rotation_group.h"
#include "model/paper/unfold_surface.h"
#include "model/solid/solid_measures.h"
#include "model/solid/solid_surface.h"
#include "model/solid/stage_checks.h"
#include "model/star_orders.h"
#include "model/uniform_poly.h"
#include "tools/fuzz/fuzz_support.h"
#include "tools/fuzz/moved_model.h"

namespace {

// A check that fails on what the builders handed out as right.
[[noreturn]] void wrongResult(const char* what) {
    std::fprintf(stderr, "fuzz_solid: %s\n", what);
    std::abort();
}

void checkSolidOut(const SolidMesh& mesh) {
    try {
        checkClosed("the solid handed out", mesh);
    } catch (const BuildFailure&) {
        wrongResult("the solid is not closed or not oriented outwards");
    }
    if (mesh.unmatchedEdges != 0) wrongResult("the solid has sides that no other piece meets");
    if (!(measureSolid(mesh).volume > 0)) wrongResult("the solid encloses no volume");
}

// The net at 20 mm an edge on a page's part area, laid out by the model's turns; false when it
// was refused or does not fit.
bool buildNet(const UniformPoly& poly, const SolidMesh& mesh, PaperNet* net) {
    std::vector<Vector3> corners;
    for (int v = 0; v < poly.numVerts; ++v) corners.push_back(*asVector3(poly.vertCoordsList->getListItemsPtr(v)));
    PaperLimits limits;
    limits.width = 180, limits.height = 240, limits.tabDepth = 5;
    bool fits = false;
    try {
        std::vector<RigidMotion> turns = rotationGroup(corners);
        *net = unfoldSurface(paperSurface(mesh, 20 / poly.edgeLength), limits, &turns, &fits);
    } catch (const BuildFailure&) {
        return false;
    } catch (const FatalEnd&) {
        return false;
    }
    return fits;
}

void checkNetOut(const PaperNet& net) {
    try {
        checkLabels("the net handed out", net);
        checkTabs("the net handed out", net);
    } catch (const BuildFailure&) {
        wrongResult("the net's numbers are not paired or its tabs overlap");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const StarOrderTable* starOrders = [] {
        installFatalThrow();
        return make_star_orders(20);
    }();
    static const std::string path = scratchDir() + "/moved.txt";
    std::string text;
    if (!movedModel(ZV_FUZZ_CATALOGUE, data, size, &text)) return 0;
    writeScratchFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    try {
        UniformPoly poly(starOrders, path.c_str());
        SolidMesh mesh;
        try {
            mesh = modelSolid(poly);
        } catch (const BuildFailure&) {
            mesh.triangles.clear();
        }
        // The net is cut from whatever solid came out, as the program would, before either is
        // held to what it must be: a hang or a crash of the net shows on any solid.
        if (!mesh.triangles.empty()) {
            PaperNet net;
            bool built = buildNet(poly, mesh, &net);
            checkSolidOut(mesh);
            if (built) checkNetOut(net);
        }
    } catch (const FatalEnd&) {
    }
    releaseModelArena();
    return 0;
}
