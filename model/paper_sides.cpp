#include "model/paper_sides.h"

#include <cmath>
#include <map>

#include "model/disjoint_sets.h"

namespace {

constexpr double sameSpot = 1e-6;  // millimetres

// Whether triangle u's copy of the side k of t lies on t's copy on the paper.
bool laidTogether(const PaperSurface& s, const PaperLayout& layout, int t, int k, int u) {
    if (layout.partOf[t] != layout.partOf[u]) return false;
    const SolidTriangle& b = s.triangles[u];
    for (int end = 0; end < 2; ++end) {
        int p = s.triangles[t].corners[(k + end) % 3];
        if (flatDistance(layout.where[t][(k + end) % 3], layout.where[u][cornerAt(b, p)]) > sameSpot) return false;
    }
    return true;
}

struct CutSide {
    int part, triangle, side;
};

// The sides a cut side glues to, joined into one set: the side across its edge where that is laid
// on some page; otherwise the sides the model's turns carry that one onto, in the copy laid.
// toItself: some turn makes it glue to a copy of itself.
void joinGluedSides(const PaperSurface& s, const PaperLayout& layout, const RegionSymmetry& symmetry,
                    const std::vector<CutSide>& sides, const std::map<std::pair<int, int>, int>& sideAt3,
                    DisjointSets* sets, std::vector<bool>* toItself) {
    for (size_t i = 0; i < sides.size(); ++i) {
        int t = sides[i].triangle, k = sides[i].side, u = s.across[t][k];
        if (layout.partOf[u] >= 0) {
            int j = 0;
            while (s.across[u][j] != t) ++j;
            sets->join(static_cast<int>(i), sideAt3.at({u, j}));
            continue;
        }
        const Vector3& p = s.points[s.triangles[t].corners[k]];
        const Vector3& q = s.points[s.triangles[t].corners[(k + 1) % 3]];
        for (size_t g = 0; g < symmetry.turns.size(); ++g) {
            int image = symmetry.image[g][s.region[u]];
            int t2, k2;
            if (layout.regionPart[image] < 0 ||
                !sideAt(s, image, symmetry.turns[g].apply(p), symmetry.turns[g].apply(q), &t2, &k2))
                continue;
            auto found = sideAt3.find({t2, k2});
            if (found == sideAt3.end()) continue;
            if (found->second == static_cast<int>(i)) (*toItself)[i] = true;
            sets->join(static_cast<int>(i), found->second);
        }
    }
}

}  // namespace

void markSides(const PaperSurface& s, const PaperLayout& layout, const RegionSymmetry& symmetry, PaperNet* net) {
    std::vector<CutSide> sides;
    std::map<std::pair<int, int>, int> sideIndex;
    for (size_t part = 0; part < layout.partTriangles.size(); ++part)
        for (int t : layout.partTriangles[part])
            for (int k = 0; k < 3; ++k) {
                int u = s.across[t][k];
                if (u < 0 || s.region[u] == s.region[t]) continue;
                if (!laidTogether(s, layout, t, k, u)) {
                    sideIndex[{t, k}] = static_cast<int>(sides.size());
                    sides.push_back({static_cast<int>(part), t, k});
                    continue;
                }
                double rise = riseAcross(s, t, k);
                if (t < u && std::fabs(rise) > sameSpot)
                    net->parts[part].folds.push_back({layout.where[t][k], layout.where[t][(k + 1) % 3],
                                                      rise < 0 ? FoldKind::Mountain : FoldKind::Valley});
            }
    DisjointSets sets(sides.size());
    std::vector<bool> toItself(sides.size(), false);
    joinGluedSides(s, layout, symmetry, sides, sideIndex, &sets, &toItself);
    std::map<int, int> labelOfSet;
    std::map<int, int> sizeOfSet;
    std::map<int, bool> selfOfSet;
    for (size_t i = 0; i < sides.size(); ++i) {
        int root = sets.root(static_cast<int>(i));
        ++sizeOfSet[root];
        selfOfSet[root] = selfOfSet[root] || toItself[i];
        if (!labelOfSet.count(root)) labelOfSet[root] = ++net->labels;
    }
    for (size_t i = 0; i < sides.size(); ++i) {
        const CutSide& c = sides[i];
        int root = sets.root(static_cast<int>(i));
        PaperCut cut = {layout.where[c.triangle][c.side], layout.where[c.triangle][(c.side + 1) % 3], labelOfSet[root]};
        cut.pair = sizeOfSet[root] == 2 && !selfOfSet[root];
        net->parts[c.part].cuts.push_back(cut);
    }
}
