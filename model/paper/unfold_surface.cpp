#include "model/paper/unfold_surface.h"

#include <string>

#include "model/paper/free_layout.h"
#include "model/paper/paper_checks.h"
#include "model/paper/paper_sides.h"
#include "model/paper/paper_tabs.h"
#include "model/paper/symmetric_layout.h"
#include "model/solid/stage_checks.h"

namespace {

RegionSymmetry noTurns(const PaperSurface& s) {
    RegionSymmetry symmetry;
    symmetry.turns.emplace_back();
    symmetry.image.emplace_back();
    for (int r = 0; r < static_cast<int>(s.regionTriangles.size()); ++r) symmetry.image[0].push_back(r);
    return symmetry;
}

}  // namespace

PaperNet unfoldSurface(const PaperSurface& whole, const PaperLimits& limits, const std::vector<RigidMotion>* turns,
                       bool* fits) {
    if (whole.triangles.size() > mostNetTriangles)
        stageFailed("unfoldSurface", "more than " + std::to_string(mostNetTriangles) + " triangles (" +
                                         std::to_string(whole.triangles.size()) + ")");
    // A face wider than the paper is cut into pieces that fit, glued along numbered seams.
    if (stageChecksOn()) checkSurface("paperSurface", whole);
    PaperSurface pieces = whole;
    double margin = 2 * limits.tabDepth;
    bool split = splitWideRegions(&pieces, limits.width - margin, limits.height - margin);
    const PaperSurface& s = split ? pieces : whole;
    if (stageChecksOn() && split) {
        checkSurface("splitWideRegions", s);
        checkRegionsFit("splitWideRegions", s, limits.width - margin, limits.height - margin);
    }
    PaperLayout layout;
    PaperNet net;
    RegionSymmetry symmetry = turns ? regionSymmetry(s, *turns) : noTurns(s);
    std::vector<int> make;
    *fits = turns ? layOutSymmetricParts(s, limits, symmetry, &layout, &make) : layOutParts(s, limits, &layout);
    if (!*fits) return net;
    if (stageChecksOn()) checkLayout(turns ? "layOutSymmetricParts" : "layOutParts", s, layout, limits, !turns);
    net.parts.resize(layout.partRegions.size());
    for (size_t p = 0; p < net.parts.size(); ++p) {
        PaperPart& part = net.parts[p];
        part.regions = layout.partRegions[p];
        part.parentRegion = layout.partParents[p];
        part.make = turns ? make[p] : 1;
        for (int t : layout.partTriangles[p]) {
            part.triangles.push_back(layout.where[t]);
            part.triangleFace.push_back(s.triangles[t].face);
        }
    }
    markSides(s, layout, symmetry, &net);
    if (stageChecksOn()) checkLabels("markSides", net);
    if (limits.tabDepth > 0) net.tabsThatMiss = addTabs(limits, &net);
    if (stageChecksOn()) checkTabs("addTabs", net);
    return net;
}
