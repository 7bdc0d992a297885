// markSides: folds where regions lie side by side in a part, mountain or valley as the surface
// turns, and the sides of cut edges numbered so that the sides that glue together share a number.
#include <map>
#include <set>
#include <string>

#include "model/paper/free_layout.h"
#include "model/paper/paper_checks.h"
#include "model/paper/paper_sides.h"
#include "model/paper/rotation_group.h"
#include "model/paper/symmetric_layout.h"
#include "paper_fixtures.h"

namespace {

struct FoldCase {
    std::string name;
    SolidMesh mesh;
    size_t mountains, valleys;
};

PaperNet markedNet(const PaperSurface& s, const PaperLayout& layout, const RegionSymmetry& symmetry,
                   const std::vector<int>& make = {}) {
    PaperNet net = laidNet(s, layout, make);
    markSides(s, layout, symmetry, &net);
    return net;
}

void countFolds(const PaperNet& net, size_t* mountains, size_t* valleys) {
    *mountains = *valleys = 0;
    for (const PaperPart& part : net.parts)
        for (const PaperFold& fold : part.folds) ++*(fold.kind == FoldKind::Mountain ? mountains : valleys);
}

}  // namespace

TEST(MarkSides, FoldsAreMountainsWhereTheSurfaceTurnsAwayAndValleysWhereItTurnsIn) {
    const FoldCase cases[] = {
        {"ridge", foldedSquares(-0.5), 1, 0},
        {"valley", foldedSquares(0.5), 0, 1},
        {"flat", foldedSquares(0), 0, 0},
        {"cube", boxMesh({-1, -1, -1}, {1, 1, 1}), 5, 0},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaperSurface s = paperSurface(c.mesh, 10);
        PaperLayout layout;
        ASSERT_TRUE(layOutParts(s, PaperLimits(), &layout));
        size_t mountains, valleys;
        countFolds(markedNet(s, layout, standingStill(s)), &mountains, &valleys);
        EXPECT_EQ(mountains, c.mountains);
        EXPECT_EQ(valleys, c.valleys);
    }
}

// Laid in one part, the cube's twelve edges are five folds and seven cut edges, each numbered on
// its two sides, which are as long as each other.
TEST(MarkSides, EachCutEdgeNumbersItsTwoSides) {
    PaperSurface s = paperSurface(boxMesh({-1, -1, -1}, {1, 1, 1}), 10);
    PaperLayout layout;
    ASSERT_TRUE(layOutParts(s, PaperLimits(), &layout));
    PaperNet net = markedNet(s, layout, standingStill(s));
    EXPECT_EQ(net.labels, 7);
    std::map<int, std::vector<double>> lengths;
    for (const PaperCut& cut : net.parts[0].cuts) {
        lengths[cut.label].push_back(flatDistance(cut.a, cut.b));
        EXPECT_EQ(cut.letter, 0);
        EXPECT_GE(cut.colour, 0);
    }
    ASSERT_EQ(lengths.size(), 7u);
    for (const auto& label : lengths) {
        ASSERT_EQ(label.second.size(), 2u) << "number " << label.first;
        EXPECT_NEAR(label.second[0], 20, 1e-9);
        EXPECT_NEAR(label.second[1], 20, 1e-9);
    }
}

// One spike of the tetrahedron's, laid once and made four times: its three rim sides glue to rim
// sides of other spikes, which the turns carry onto its own, so they share one number; the seam
// it is cut open along glues to itself, its two sides another.
TEST(MarkSides, ASpikeMadeSeveralTimesNumbersWhatItsCopiesGlueTo) {
    PaperSurface s = paperSurface(spikedSolid(tetrahedronCorners(), tetrahedronFaces(), 1.7), 20);
    RegionSymmetry symmetry = regionSymmetry(s, rotationGroup(tetrahedronCorners()));
    PaperLayout layout;
    std::vector<int> make;
    ASSERT_TRUE(layOutSymmetricParts(s, PaperLimits(), symmetry, &layout, &make));
    PaperNet net = markedNet(s, layout, symmetry, make);
    ASSERT_EQ(net.parts.size(), 1u);
    std::map<int, int> sides;
    for (const PaperCut& cut : net.parts[0].cuts) ++sides[cut.label];
    EXPECT_EQ(net.labels, 2);
    std::multiset<int> counts;
    for (const auto& label : sides) counts.insert(label.second);
    EXPECT_EQ(counts, (std::multiset<int>{2, 3}));
    size_t mountains, valleys;
    countFolds(net, &mountains, &valleys);
    EXPECT_EQ(mountains, 2u);
    EXPECT_EQ(valleys, 0u);
}

// A flat double face, as a solid moved by a few 1e-8 once came out: two triangles on the same
// three corners, each across the other on all three sides. Every cut side glues to the side
// that runs back along the same two corners.
TEST(MarkSides, ADoubleFaceGluesEachSideToTheOneAlongTheSameCorners) {
    SolidMesh mesh;
    mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.triangles = {SolidTriangle{{0, 1, 2}, 0}, SolidTriangle{{0, 2, 1}, 0}};
    PaperSurface s = paperSurface(mesh, 10);
    PaperLayout layout;
    ASSERT_TRUE(layOutParts(s, PaperLimits(), &layout));
    PaperNet net = markedNet(s, layout, standingStill(s));
    checkLabels("markSides", net);  // every number on two sides
    std::map<int, int> sides;
    for (const PaperPart& part : net.parts)
        for (const PaperCut& cut : part.cuts) ++sides[cut.label];
    EXPECT_EQ(sides, (std::map<int, int>{{1, 2}, {2, 2}}));  // two edges cut, the third the hinge
}
