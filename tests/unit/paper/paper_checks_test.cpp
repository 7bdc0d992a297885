// The checks between the paper net's stages pass what the stages make, and fire on broken
// outputs as a BuildFailure naming the stage and what broke.
#include <functional>
#include <string>

#include "model/paper/free_layout.h"
#include "model/paper/paper_checks.h"
#include "model/paper/paper_sides.h"
#include "model/paper/paper_tabs.h"
#include "paper_fixtures.h"
#include "tests/support/build_refusal.h"

namespace {

struct LaidCube {
    PaperSurface s = paperSurface(boxMesh({-1, -1, -1}, {1, 1, 1}), 10);
    PaperLimits limits;
    PaperLayout layout;
    PaperNet net;
    LaidCube() {
        layOutParts(s, limits, &layout);
        net = laidNet(s, layout);
        markSides(s, layout, standingStill(s), &net);
        addTabs(limits, &net);
    }
};

struct BrokenCase {
    std::string name;
    std::function<void()> check;
    std::string says;
};

}  // namespace

TEST(PaperChecks, WhatTheStagesMakePasses) {
    LaidCube cube;
    checkSurface("paperSurface", cube.s);
    checkLayout("layOutParts", cube.s, cube.layout, cube.limits, true);
    checkLabels("markSides", cube.net);
    checkTabs("addTabs", cube.net);
    PaperSurface slab = paperSurface(boxMesh({0, 0, 0}, {10, 1, 1}), 10);
    splitWideRegions(&slab, 36, 36);
    checkSurface("splitWideRegions", slab);
    checkRegionsFit("splitWideRegions", slab, 36, 36);
}

TEST(PaperChecks, ABrokenStageIsRefusedNamingIt) {
    LaidCube cube;
    PaperSurface unpaired = cube.s;
    std::swap(unpaired.across[0][0], unpaired.across[0][1]);
    PaperLayout overlapping = cube.layout, mirrored = cube.layout;
    int first = overlapping.partTriangles[0][0], second = overlapping.partTriangles[0][2];
    overlapping.where[second] = overlapping.where[first];
    for (Flat2& p : mirrored.where[first]) p.y = -p.y;
    PaperNet lone = cube.net, covered = cube.net;
    lone.parts[0].cuts.pop_back();
    covered.parts[0].tabs.push_back({{covered.parts[0].triangles[0].begin(), covered.parts[0].triangles[0].end()}, 1});
    PaperSurface slab = paperSurface(boxMesh({0, 0, 0}, {10, 1, 1}), 10);
    const BrokenCase cases[] = {
        {"a partner that does not run back", [&] { checkSurface("splitWideRegions", unpaired); },
         "stage splitWideRegions: triangle"},
        {"triangles laid on each other", [&] { checkLayout("layOutParts", cube.s, overlapping, cube.limits, true); },
         "stage layOutParts: parts not apart: triangles"},
        {"a triangle laid mirrored", [&] { checkLayout("layOutParts", cube.s, mirrored, cube.limits, true); },
         "stage layOutParts: parts not flat: triangle " + std::to_string(first)},
        {"a number on one side", [&] { checkLabels("markSides", lone); }, "stage markSides: labels not paired: number"},
        {"a tab over the paper", [&] { checkTabs("addTabs", covered); },
         "stage addTabs: tab 7 of part 0 overlaps the paper"},
        {"a face wider than the page", [&] { checkRegionsFit("splitWideRegions", slab, 36, 36); },
         "stage splitWideRegions: region 0 of 2 triangles is wider than the page"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal = buildRefusal(c.check);
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
    }
}
