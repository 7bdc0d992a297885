// Catalogue models with one coordinate moved a hair, each of which kept the solid's refinement
// busy for more than a minute (past the point where it was stopped) before the refinement became
// local: their solids come out closed and oriented, or are refused by name, and their nets are
// laid out or refused by name. The test's timeout is the guard on their time.
#include <cstdio>
#include <sstream>
#include <string>

#include "base/fatal_error.h"
#include "model/paper/paper_checks.h"
#include "model/paper/paper_surface.h"
#include "model/paper/rotation_group.h"
#include "model/paper/unfold_surface.h"
#include "model/solid/solid_measures.h"
#include "model/solid/solid_surface.h"
#include "model/solid/stage_checks.h"
#include "model_test_support.h"

namespace {

struct FatalThrown {};
void throwFatal() { throw FatalThrown(); }

// One number of a corner's line in a catalogue file, as written there after the move.
struct MovedCase {
    int model, corner, coordinate;
    const char* value;
    bool net;  // its net is built too
};

std::string movedFile(const MovedCase& c) {
    char name[64];
    std::snprintf(name, sizeof name, "%s/uniforms/pol%03d.txt", ZV_DATA_DIR, c.model);
    std::istringstream in(readWholeFile(name));
    std::string text, line;
    int corner = -1;
    while (std::getline(in, line)) {
        if (corner >= 0 && corner++ == c.corner) {
            std::istringstream numbers(line);
            std::string xyz[3];
            numbers >> xyz[0] >> xyz[1] >> xyz[2];
            xyz[c.coordinate] = c.value;
            line = " " + xyz[0] + " " + xyz[1] + " " + xyz[2];
        }
        if (line == "vertices") corner = 0;
        text += line + "\n";
    }
    return text;
}

// Runs a builder; false, with what it said, when it was refused or ended in a fatal error.
template <typename Build>
bool builds(const std::string& report, Build build, std::string* refusal) {
    reportOpen(report.c_str());
    try {
        build();
        return true;
    } catch (const FatalThrown&) {
        *refusal = readWholeFile(report);
        return false;
    } catch (const BuildFailure& failure) {
        *refusal = failure.what();
        return false;
    }
}

PaperNet netOf(const UniformPoly& poly, const SolidMesh& mesh) {
    std::vector<Vector3> corners;
    for (int v = 0; v < poly.numVerts; ++v) corners.push_back(coordOf(poly.vertCoordsList, v));
    PaperLimits limits;
    limits.width = 180, limits.height = 240, limits.tabDepth = 5;
    std::vector<RigidMotion> turns = rotationGroup(corners);
    bool fits = false;
    PaperNet net = unfoldSurface(paperSurface(mesh, 20 / poly.edgeLength), limits, &turns, &fits);
    if (fits) {
        checkLabels("the net handed out", net);
        checkTabs("the net handed out", net);
    }
    return net;
}

}  // namespace

TEST(MovedModels, SolidsComeOutClosedOrRefusedAndNetsLaidOutOrRefusedByName) {
    const MovedCase cases[] = {
        // the moves and the processor time the solid took before
        {68, 69, 0, "0.1215932683293497", true},    // +3.7e-8: more than 20 s; its net, minutes more
        {44, 18, 1, "-0.2335950707187706", false},  // -1.8e-7: more than 60 s
        {46, 52, 0, "-0.7490438199877516", true},   // -1.0e-8: more than 60 s; its net, minutes more
        {47, 11, 1, "-0.5773528326993764", false},  // -2.6e-6: more than 60 s
    };
    setFatalExit(throwFatal);
    for (const MovedCase& c : cases) {
        const std::string name = "moved" + std::to_string(c.model);
        SCOPED_TRACE(name);
        writeWholeFile(name + ".txt", movedFile(c));
        reportOpen((name + ".load.txt").c_str());
        UniformPoly poly(sharedStarOrders(), (name + ".txt").c_str());
        ASSERT_EQ(poly.vertCoordsList->getListItemsPtr(c.corner)[c.coordinate], std::stod(c.value));
        SolidMesh mesh;
        std::string refusal;
        if (!builds(
                name + ".solid.txt", [&] { mesh = modelSolid(poly); }, &refusal)) {
            EXPECT_NE(refusal.find("stage "), std::string::npos) << refusal;
            continue;
        }
        EXPECT_TRUE(builds(
            name + ".check.txt", [&] { checkClosed("the solid", mesh); }, &refusal))
            << refusal;
        EXPECT_GT(measureSolid(mesh).volume, 0);
        if (c.net && !builds(
                         name + ".net.txt", [&] { netOf(poly, mesh); }, &refusal)) {
            EXPECT_NE(refusal.find("stage "), std::string::npos) << refusal;
        }
    }
    setFatalExit(nullptr);
}
