#include "model/paper_layout.h"

#include <cmath>
#include <deque>

namespace {

constexpr double overlapSlack = 1e-3;  // millimetres: sides may touch

struct Hinge {
    int laid, side;  // a laid triangle and its side across which the next region hangs
};

// The motion of the plane that takes from to at from2 to at2 (the two at the same distance).
struct FlatMotion {
    double c, s, fx, fy, tx, ty;
    Flat2 apply(Flat2 p) const {
        double x = p.x - fx, y = p.y - fy;
        return {tx + c * x - s * y, ty + s * x + c * y};
    }
};

FlatMotion motionTaking(Flat2 from, Flat2 from2, Flat2 to, Flat2 to2) {
    double angle = std::atan2(to2.y - to.y, to2.x - to.x) - std::atan2(from2.y - from.y, from2.x - from.x);
    return {std::cos(angle), std::sin(angle), from.x, from.y, to.x, to.y};
}

struct Grower {
    const PaperSurface& s;
    const PaperLimits& limits;
    PaperLayout& out;
    int part;
    FlatBox box;
    std::vector<FlatBox> boxes;  // by laid triangle of the part, in partTriangles order

    bool fits(const FlatBox& b) const {
        double w = b.width() + 2 * limits.tabDepth, h = b.height() + 2 * limits.tabDepth;
        return (w <= limits.width && h <= limits.height) || (w <= limits.height && h <= limits.width);
    }

    bool overlapsLaid(const FlatTriangle& t, const FlatBox& tb) const {
        const std::vector<int>& laid = out.partTriangles[part];
        for (size_t i = 0; i < laid.size(); ++i) {
            const FlatBox& b = boxes[i];
            if (b.left >= tb.right || tb.left >= b.right || b.bottom >= tb.top || tb.bottom >= b.top) continue;
            if (trianglesOverlap(t, out.where[laid[i]], overlapSlack)) return true;
        }
        return false;
    }

    // Lays region r moved by motion when it overlaps nothing and the part still fits.
    bool tryLay(int r, const FlatMotion& motion, int parent) {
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

    // The region across the hinge, turned so that the hinge side meets its laid copy.
    bool tryHinge(const Hinge& h) {
        int u = s.across[h.laid][h.side];
        if (u < 0 || out.regionPart[s.region[u]] >= 0) return false;
        int r = s.region[u];
        const SolidTriangle& laid = s.triangles[h.laid];
        int p = laid.corners[h.side], q = laid.corners[(h.side + 1) % 3];
        int i = 0;
        while (s.regionTriangles[r][i] != u) ++i;
        const FlatTriangle& flat = s.regionFlat[r][i];
        const FlatTriangle& at = out.where[h.laid];
        FlatMotion motion = motionTaking(flat[cornerAt(s.triangles[u], p)], flat[cornerAt(s.triangles[u], q)],
                                         at[h.side], at[(h.side + 1) % 3]);
        return tryLay(r, motion, s.region[h.laid]);
    }

    void grow(int seed) {
        std::deque<Hinge> open;
        size_t queued = 0;
        FlatMotion still = {1, 0, 0, 0, 0, 0};
        if (!tryLay(seed, still, -1)) return;
        for (;;) {
            const std::vector<int>& laid = out.partTriangles[part];
            for (; queued < laid.size(); ++queued)
                for (int k = 0; k < 3; ++k) open.push_back({laid[queued], k});
            if (open.empty()) return;
            Hinge h = open.front();
            open.pop_front();
            tryHinge(h);
        }
    }
};

}  // namespace

int cornerAt(const SolidTriangle& t, int p) { return t.corners[0] == p ? 0 : t.corners[1] == p ? 1 : 2; }

bool layOutParts(const PaperSurface& s, const PaperLimits& limits, PaperLayout* layout) {
    layout->partOf.assign(s.triangles.size(), -1);
    layout->where.assign(s.triangles.size(), FlatTriangle{});
    layout->regionPart.assign(s.regionTriangles.size(), -1);
    for (int r = 0; r < static_cast<int>(s.regionTriangles.size()); ++r) {
        if (layout->regionPart[r] >= 0) continue;
        int part = static_cast<int>(layout->partRegions.size());
        layout->partRegions.emplace_back(), layout->partParents.emplace_back(), layout->partTriangles.emplace_back();
        Grower grower{s, limits, *layout, part, {}, {}};
        grower.grow(r);
        if (layout->regionPart[r] < 0) return false;
    }
    return true;
}
