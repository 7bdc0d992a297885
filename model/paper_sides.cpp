#include "model/paper_sides.h"

#include <cmath>
#include <map>

namespace {

constexpr double sameSpot = 1e-6;  // millimetres

// Whether triangle u's copy of the side k of t lies on t's copy on the paper.
bool laidTogether(const PaperSurface& s, const PaperLayout& layout, int t, int k, int u) {
    if (layout.partOf[t] != layout.partOf[u]) return false;
    const SolidTriangle& a = s.triangles[t];
    const SolidTriangle& b = s.triangles[u];
    for (int end = 0; end < 2; ++end) {
        int p = a.corners[(k + end) % 3];
        if (flatDistance(layout.where[t][(k + end) % 3], layout.where[u][cornerAt(b, p)]) > sameSpot) return false;
    }
    return true;
}

// How far the corner of u off the shared side stands out of t's plane, outwards.
double riseAcross(const PaperSurface& s, int t, int k, int u) {
    const SolidTriangle& a = s.triangles[t];
    int far = s.triangles[u].corners[0];
    for (int c : s.triangles[u].corners)
        if (c != a.corners[k] && c != a.corners[(k + 1) % 3]) far = c;
    Vector3 d;
    sub_vec(&s.points[far], &s.points[a.corners[k]], &d);
    return dot_vec(&d, &s.regionNormal[s.region[t]]);
}

}  // namespace

void markSides(const PaperSurface& s, const PaperLayout& layout, PaperNet* net) {
    std::map<std::pair<int, int>, int> labelOf;  // by the lower-numbered side of the edge
    for (size_t part = 0; part < layout.partTriangles.size(); ++part) {
        PaperPart& out = net->parts[part];
        for (int t : layout.partTriangles[part])
            for (int k = 0; k < 3; ++k) {
                int u = s.across[t][k];
                if (u < 0 || s.region[u] == s.region[t]) continue;
                Flat2 a = layout.where[t][k], b = layout.where[t][(k + 1) % 3];
                if (laidTogether(s, layout, t, k, u)) {
                    double rise = riseAcross(s, t, k, u);
                    if (t < u && std::fabs(rise) > sameSpot)
                        out.folds.push_back({a, b, rise < 0 ? FoldKind::Mountain : FoldKind::Valley});
                    continue;
                }
                int j = 0;
                while (s.across[u][j] != t) ++j;
                std::pair<int, int> key = std::min(std::make_pair(t, k), std::make_pair(u, j));
                auto found = labelOf.find(key);
                if (found == labelOf.end()) found = labelOf.emplace(key, ++net->labels).first;
                out.cuts.push_back({a, b, found->second});
            }
    }
}
