#include "model/paper_tabs.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double overlapSlack = 1e-3;

struct SideRef {
    int part, cut;
};

bool tabFree(const PaperPart& part, const std::vector<Flat2>& tab) {
    for (const FlatTriangle& t : part.triangles)
        if (convexOverlap({t.begin(), t.end()}, tab, overlapSlack)) return false;
    for (const PaperTab& other : part.tabs)
        if (convexOverlap(other.outline, tab, overlapSlack)) return false;
    return true;
}

// Shapes from the full tab down to slim ones: depth as a share of the deepest, and the base angles
// at the side's start and end (radians). The lopsided ones fit the narrow gap between two sides
// that meet at a corner.
const double shapes[][3] = {{1, 0.8, 0.8},    {0.6, 0.8, 0.8},   {0.6, 0.25, 0.8},  {0.6, 0.8, 0.25},
                            {0.35, 0.6, 0.6}, {0.35, 0.12, 0.7}, {0.35, 0.7, 0.12}, {0.2, 0.45, 0.45},
                            {0.2, 0.06, 0.5}, {0.2, 0.5, 0.06}};

// The largest shape that lies free on one of the sides, share of each side from its start.
bool placeTab(const PaperLimits& limits, PaperNet* net, const std::vector<SideRef>& sides, double share) {
    for (const auto& shape : shapes)
        for (const SideRef& ref : sides) {
            PaperPart& part = net->parts[ref.part];
            PaperCut& cut = part.cuts[ref.cut];
            Flat2 end = {cut.a.x + share * (cut.b.x - cut.a.x), cut.a.y + share * (cut.b.y - cut.a.y)};
            double length = flatDistance(cut.a, end);
            double depth = std::min(limits.tabDepth, 0.3 * length) * shape[0];
            std::vector<Flat2> tab = tabShape(cut.a, end, depth, shape[1], shape[2]);
            if (!tabFree(part, tab)) continue;
            part.tabs.push_back({tab, cut.label});
            cut.tabShare = share;
            return true;
        }
    return false;
}

}  // namespace

std::vector<Flat2> tabShape(Flat2 a, Flat2 b, double depth, double angleA, double angleB) {
    double length = flatDistance(a, b);
    double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    double nx = uy, ny = -ux;  // away from the paper
    double slopes = 1 / std::tan(angleA) + 1 / std::tan(angleB);
    depth = std::min(depth, 0.9 * length / slopes);  // the top keeps a tenth of the base
    double insetA = depth / std::tan(angleA), insetB = depth / std::tan(angleB);
    return {a,
            b,
            {b.x - insetB * ux + depth * nx, b.y - insetB * uy + depth * ny},
            {a.x + insetA * ux + depth * nx, a.y + insetA * uy + depth * ny}};
}

int addTabs(const PaperLimits& limits, PaperNet* net) {
    std::map<int, std::vector<SideRef>> sidesOf;
    for (size_t p = 0; p < net->parts.size(); ++p)
        for (size_t c = 0; c < net->parts[p].cuts.size(); ++c)
            sidesOf[net->parts[p].cuts[c].label].push_back({static_cast<int>(p), static_cast<int>(c)});
    int missing = 0;
    for (const auto& entry : sidesOf) {
        const std::vector<SideRef>& sides = entry.second;
        if (net->parts[sides[0].part].cuts[sides[0].cut].pair) {
            if (!placeTab(limits, net, sides, 1)) ++missing;
            continue;
        }
        for (const SideRef& side : sides)
            if (!placeTab(limits, net, {side}, 0.5)) ++missing;
    }
    return missing;
}
