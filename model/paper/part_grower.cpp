#include "model/paper/part_grower.h"

#include <cmath>
#include <deque>

// The motion of the plane that takes from to to, turning the direction from-from2 to to-to2.
struct PartGrower::Motion {
    double c, s, fx, fy, tx, ty;
    Flat2 apply(Flat2 p) const {
        double x = p.x - fx, y = p.y - fy;
        return {tx + c * x - s * y, ty + s * x + c * y};
    }
    static Motion taking(Flat2 from, Flat2 from2, Flat2 to, Flat2 to2) {
        double angle = std::atan2(to2.y - to.y, to2.x - to.x) - std::atan2(from2.y - from.y, from2.x - from.x);
        return {std::cos(angle), std::sin(angle), from.x, from.y, to.x, to.y};
    }
};

PartGrower::PartGrower(const char* stage, const PaperSurface& surface, const PaperLimits& limits, PaperLayout& layout,
                       int part)
    : stage(stage), s(surface), limits(limits), out(layout), part(part) {}

bool PartGrower::fits(const FlatBox& b) const {
    double w = b.width() + 2 * limits.tabDepth, h = b.height() + 2 * limits.tabDepth;
    return (w <= limits.width && h <= limits.height) || (w <= limits.height && h <= limits.width);
}

bool PartGrower::overlapsLaid(const FlatTriangle& t, const FlatBox& tb) {
    const std::vector<int>& laid = out.partTriangles[part];
    spendSteps(stage, laid.size() + 1, &out);
    for (size_t i = 0; i < laid.size(); ++i) {
        const FlatBox& b = boxes[i];
        if (b.left >= tb.right || tb.left >= b.right || b.bottom >= tb.top || tb.bottom >= b.top) continue;
        if (trianglesOverlap(t, out.where[laid[i]], Tolerances::paperOverlap)) return true;
    }
    return false;
}

bool PartGrower::tryLay(int r, const Motion& motion, int parent) {
    std::vector<FlatTriangle> moved;
    std::vector<FlatBox> movedBoxes;
    FlatBox grown = box;
    for (const FlatTriangle& t : s.regionFlat[r]) {
        FlatTriangle m = {motion.apply(t[0]), motion.apply(t[1]), motion.apply(t[2])};
        FlatBox tb;
        for (const Flat2& p : m) tb.add(p), grown.add(p);
        if (overlapsLaid(m, tb)) return false;
        moved.push_back(m), movedBoxes.push_back(tb);
    }
    if (!fits(grown)) return false;
    box = grown;
    for (size_t i = 0; i < moved.size(); ++i) {
        int t = s.regionTriangles[r][i];
        out.where[t] = moved[i], out.partOf[t] = part;
        out.partTriangles[part].push_back(t), boxes.push_back(movedBoxes[i]);
    }
    out.regionPart[r] = part;
    out.partRegions[part].push_back(r), out.partParents[part].push_back(parent);
    return true;
}

bool PartGrower::tryHinge(const Hinge& h) {
    int u = s.across[h.laid][h.side];
    if (u < 0 || out.regionPart[s.region[u]] >= 0) return false;
    int r = s.region[u];
    const SolidTriangle& laid = s.triangles[h.laid];
    int p = laid.corners[h.side], q = laid.corners[(h.side + 1) % 3];
    size_t i = 0;
    while (s.regionTriangles[r][i] != u) ++i;
    const FlatTriangle& flat = s.regionFlat[r][i];
    const FlatTriangle& at = out.where[h.laid];
    Motion motion = Motion::taking(flat[cornerAt(s.triangles[u], p)], flat[cornerAt(s.triangles[u], q)], at[h.side],
                                   at[(h.side + 1) % 3]);
    return tryLay(r, motion, s.region[h.laid]);
}

bool PartGrower::laySeed(int r) { return tryLay(r, Motion{1, 0, 0, 0, 0, 0}, -1); }

bool PartGrower::layNeighbour(int r) {
    for (int t : s.regionTriangles[r])
        for (int k = 0; k < 3; ++k) {
            int u = s.across[t][k];
            if (u < 0 || out.partOf[u] != part) continue;
            int j = 0;
            while (j < 2 && s.across[u][j] != t) ++j;
            if (tryHinge({u, j})) return true;
        }
    return false;
}

void PartGrower::growFreely() {
    std::deque<Hinge> open;
    for (size_t queued = 0;;) {
        const std::vector<int>& laid = out.partTriangles[part];
        for (; queued < laid.size(); ++queued)
            for (int k = 0; k < 3; ++k) open.push_back({laid[queued], k});
        if (open.empty()) return;
        Hinge h = open.front();
        open.pop_front();
        tryHinge(h);
    }
}

PartGrower::Mark PartGrower::mark() const {
    return {out.partTriangles[part].size(), out.partRegions[part].size(), box};
}

void PartGrower::rollback(const Mark& m) {
    std::vector<int>& laid = out.partTriangles[part];
    for (size_t i = m.triangles; i < laid.size(); ++i) out.partOf[laid[i]] = -1;
    for (size_t i = m.regions; i < out.partRegions[part].size(); ++i) out.regionPart[out.partRegions[part][i]] = -1;
    laid.resize(m.triangles), boxes.resize(m.triangles);
    out.partRegions[part].resize(m.regions), out.partParents[part].resize(m.regions);
    box = m.box;
}
