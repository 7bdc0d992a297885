#include "model/paper/paper_tabs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "model/solid/stage_checks.h"
#include "model/solid/tolerances.h"

namespace {

struct SideRef {
    int part, cut;
};

template <typename Points>
FlatBox outlineBox(const Points& points) {
    FlatBox box;
    for (const Flat2& p : points) box.add(p);
    return box;
}

// Boxes that do not overlap hold convex outlines that do not either.
bool boxesApart(const FlatBox& a, const FlatBox& b) {
    return a.left >= b.right || b.left >= a.right || a.bottom >= b.top || b.bottom >= a.top;
}

bool tabFree(const PaperPart& part, const std::vector<Flat2>& tab, double overlapSlack) {
    const FlatBox box = outlineBox(tab);
    for (const FlatTriangle& t : part.triangles)
        if (!boxesApart(box, outlineBox(t)) && convexOverlap({t.begin(), t.end()}, tab, overlapSlack)) return false;
    for (const PaperTab& other : part.tabs)
        if (!boxesApart(box, outlineBox(other.outline)) && convexOverlap(other.outline, tab, overlapSlack))
            return false;
    return true;
}

// Shapes from the full tab down to slim ones: depth as a share of the deepest, and the base angles
// at the side's start and end (radians). The lopsided ones fit the narrow gap between two sides
// that meet at a corner.
const double shapes[][3] = {{1, 0.8, 0.8},     {0.6, 0.8, 0.8},   {0.6, 0.25, 0.8},  {0.6, 0.8, 0.25}, {0.35, 0.6, 0.6},
                            {0.35, 0.12, 0.7}, {0.35, 0.7, 0.12}, {0.2, 0.45, 0.45}, {0.2, 0.06, 0.5}, {0.2, 0.5, 0.06},
                            {0.12, 0.3, 0.3},  {0.12, 0.04, 0.4}, {0.12, 0.4, 0.04}};

Flat2 along(const PaperCut& cut, double share) {
    return {cut.a.x + share * (cut.b.x - cut.a.x), cut.a.y + share * (cut.b.y - cut.a.y)};
}

// The largest shape that lies free on the side, between the shares from and to of it.
bool placeTab(const PaperLimits& limits, PaperNet* net, const SideRef& ref, double from, double to) {
    const double overlapSlack = Tolerances::paperOverlap;
    PaperPart& part = net->parts[ref.part];
    PaperCut& cut = part.cuts[ref.cut];
    Flat2 start = along(cut, from), end = along(cut, to);
    for (const auto& shape : shapes) {
        double depth = std::min(limits.tabDepth, 0.3 * flatDistance(start, end)) * shape[0];
        std::vector<Flat2> tab = tabShape(start, end, depth, shape[1], shape[2]);
        net->tabSteps += part.triangles.size() + part.tabs.size();
        if (net->tabSteps > mostTabSteps)
            stageFailed("addTabs", "the tabs take more than " + std::to_string(mostTabSteps) + " steps");
        if (!tabFree(part, tab, overlapSlack)) continue;
        part.tabs.push_back({tab, cut.label});
        cut.tabFrom = from, cut.tabTo = to;
        return true;
    }
    return false;
}

void takeBack(PaperNet* net, const std::vector<SideRef>& placed) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        net->parts[it->part].tabs.pop_back();
        PaperCut& cut = net->parts[it->part].cuts[it->cut];
        cut.tabFrom = cut.tabTo = 0;
    }
}

// Tabs on every side of one colour, whichever colour they all fit on (a colour without sides
// does not count: a side glued to no side laid still gets its tab); else on as many of the first
// colour's as fit. Returns the tabs that found no room.
int placeOnColour(const PaperLimits& limits, PaperNet* net, const std::vector<SideRef>& sides) {
    int fewest = 0;
    for (int colour = 1; colour >= 0; --colour) {
        std::vector<SideRef> placed;
        int missing = 0, count = 0;
        for (const SideRef& ref : sides) {
            if (net->parts[ref.part].cuts[ref.cut].colour != colour) continue;
            ++count;
            if (placeTab(limits, net, ref, 0, 1))
                placed.push_back(ref);
            else
                ++missing;
        }
        if (count > 0 && missing == 0) return 0;
        fewest = missing;
        if (colour == 1) takeBack(net, placed);
    }
    return fewest;
}

int colourOf(const PaperNet& net, const std::vector<SideRef>& sides) {
    return net.parts[sides[0].part].cuts[sides[0].cut].colour;
}

// Half tabs on every side, all on the first halves or all on the second.
int placeOnHalves(const PaperLimits& limits, PaperNet* net, const std::vector<SideRef>& sides) {
    int missing = 0;
    for (double from : {0.0, 0.5}) {
        std::vector<SideRef> placed;
        missing = 0;
        for (const SideRef& ref : sides) {
            if (placeTab(limits, net, ref, from, from + 0.5))
                placed.push_back(ref);
            else
                ++missing;
        }
        if (missing == 0) return 0;
        if (from == 0.0) takeBack(net, placed);
    }
    return missing;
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
    // Half tabs first: they have the fewer places to go.
    for (const auto& entry : sidesOf)
        if (colourOf(*net, entry.second) < 0) missing += placeOnHalves(limits, net, entry.second);
    for (const auto& entry : sidesOf)
        if (colourOf(*net, entry.second) >= 0) missing += placeOnColour(limits, net, entry.second);
    return missing;
}
