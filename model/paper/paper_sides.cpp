#include "model/paper/paper_sides.h"

#include <cmath>
#include <map>
#include <string>

#include "model/solid/stage_checks.h"

namespace {

// Whether triangle u's copy of the side k of t lies on t's copy on the paper.
bool laidTogether(const PaperSurface& s, const PaperLayout& layout, int t, int k, int u) {
    const double sameSpot = Tolerances(s.size).sameSpot();
    if (layout.partOf[t] != layout.partOf[u]) return false;
    const SolidTriangle& b = s.triangles[u];
    for (int end = 0; end < 2; ++end) {
        int p = s.triangles[t].corners[(k + end) % 3];
        if (flatDistance(layout.where[t][(k + end) % 3], layout.where[u][cornerAt(b, p)]) > sameSpot) return false;
    }
    return true;
}

// The cut side of the triangle across side k of t that runs back along it. The surface lays a cut
// on both triangles of an edge or on neither; a net where only one side is cut (or the triangle
// across has no side back) is refused by name.
int sideBack(const PaperSurface& s, const std::map<std::pair<int, int>, int>& sideAt3, int t, int k) {
    const int u = s.across[t][k];
    const int p = s.triangles[t].corners[k], q = s.triangles[t].corners[(k + 1) % 3];
    auto triangleSide = [&](int a, int b) { return "side " + std::to_string(b) + " of triangle " + std::to_string(a); };
    for (int j = 0; j < 3; ++j) {
        const int* c = s.triangles[u].corners;
        if (s.across[u][j] != t || c[j] != q || c[(j + 1) % 3] != p) continue;
        auto found = sideAt3.find({u, j});
        if (found != sideAt3.end()) return found->second;
        stageFailed("markSides",
                    triangleSide(t, k) + " is cut but " + triangleSide(u, j) + " across it is laid against it");
    }
    stageFailed("markSides",
                "triangle " + std::to_string(u) + " across " + triangleSide(t, k) + " has no side back along it");
}

struct CutSide {
    int part, triangle, side;
};

// A side whose edge is cut in two in the copy laid glues to both pieces.
void joinAlong(const PaperSurface& s, const PaperLayout& layout, const RegionSymmetry& symmetry, int i, int t, int k,
               const std::map<std::pair<int, int>, int>& sideAt3, std::vector<std::pair<int, int>>* glued) {
    int u = s.across[t][k];
    const Vector3& p = s.points[s.triangles[t].corners[k]];
    const Vector3& q = s.points[s.triangles[t].corners[(k + 1) % 3]];
    for (size_t g = 0; g < symmetry.turns.size(); ++g) {
        int image = symmetry.image[g][s.region[u]];
        if (layout.regionPart[image] < 0) continue;
        int facing = symmetry.image[g][s.region[t]];
        for (const auto& side : sidesAlong(s, image, facing, symmetry.turns[g].apply(p), symmetry.turns[g].apply(q))) {
            auto found = sideAt3.find(side);
            if (found != sideAt3.end()) glued->push_back({i, found->second});
        }
    }
}

// Which sides glue to which: to the side across its edge where that is laid on some page;
// otherwise to the sides the model's turns carry that one onto, in the copy laid.
void joinGluedSides(const PaperSurface& s, const PaperLayout& layout, const RegionSymmetry& symmetry,
                    const std::vector<CutSide>& sides, const std::map<std::pair<int, int>, int>& sideAt3,
                    std::vector<std::pair<int, int>>* glued) {
    for (size_t i = 0; i < sides.size(); ++i) {
        int t = sides[i].triangle, k = sides[i].side, u = s.across[t][k];
        if (layout.partOf[u] >= 0) {
            glued->push_back({static_cast<int>(i), sideBack(s, sideAt3, t, k)});
            continue;
        }
        const Vector3& p = s.points[s.triangles[t].corners[k]];
        const Vector3& q = s.points[s.triangles[t].corners[(k + 1) % 3]];
        size_t before = glued->size();
        for (size_t g = 0; g < symmetry.turns.size(); ++g) {
            int image = symmetry.image[g][s.region[u]];
            int t2, k2;
            int facing = symmetry.image[g][s.region[t]];
            if (layout.regionPart[image] < 0 ||
                !sideAt(s, image, facing, symmetry.turns[g].apply(p), symmetry.turns[g].apply(q), &t2, &k2))
                continue;
            auto found = sideAt3.find({t2, k2});
            if (found == sideAt3.end()) continue;
            glued->push_back({static_cast<int>(i), found->second});
        }
        if (glued->size() == before) joinAlong(s, layout, symmetry, static_cast<int>(i), t, k, sideAt3, glued);
    }
}

// Sides that glue to each other share a number. Where every seam joins two sides of different
// colour (no side glues to a copy of itself, no odd ring of sides), the sides get colours 0 and
// 1; otherwise -1.
void numberSides(const std::vector<std::pair<int, int>>& glued, std::vector<int>* label, std::vector<int>* colour,
                 int* labels) {
    const int count = static_cast<int>(label->size());
    std::vector<std::vector<int>> next(count);
    for (const auto& g : glued) next[g.first].push_back(g.second), next[g.second].push_back(g.first);
    std::vector<int> seen(count, 0);
    for (int start = 0; start < count; ++start) {
        if (seen[start]) continue;
        std::vector<int> members = {start}, colours(1, 0);
        seen[start] = 1, (*colour)[start] = 0;
        bool twoColours = true;
        for (size_t m = 0; m < members.size(); ++m)
            for (int n : next[members[m]]) {
                if (n == members[m] || (seen[n] && (*colour)[n] == (*colour)[members[m]])) twoColours = false;
                if (seen[n]) continue;
                seen[n] = 1, (*colour)[n] = 1 - (*colour)[members[m]];
                members.push_back(n);
            }
        ++*labels;
        for (int m : members) {
            (*label)[m] = *labels;
            if (!twoColours) (*colour)[m] = -1;
        }
    }
}

// Every cut side glues to some side (which may be its own copy on another copy of its part).
void checkEveryGlued(const std::vector<CutSide>& sides, const std::vector<std::pair<int, int>>& glued) {
    std::vector<bool> met(sides.size(), false);
    for (const auto& g : glued) met[g.first] = met[g.second] = true;
    for (size_t i = 0; i < sides.size(); ++i)
        if (!met[i])
            stageFailed("markSides", "labels not paired: side " + std::to_string(sides[i].side) + " of triangle " +
                                         std::to_string(sides[i].triangle) + " glues to no side");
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
                if (t < u && std::fabs(rise) > Tolerances(s.size).sameSpot())
                    net->parts[part].folds.push_back({layout.where[t][k], layout.where[t][(k + 1) % 3],
                                                      rise < 0 ? FoldKind::Mountain : FoldKind::Valley});
            }
    std::vector<std::pair<int, int>> glued;
    joinGluedSides(s, layout, symmetry, sides, sideIndex, &glued);
    if (stageChecksOn()) checkEveryGlued(sides, glued);
    std::vector<int> label(sides.size()), colour(sides.size(), -1);
    numberSides(glued, &label, &colour, &net->labels);
    std::map<int, int> sharing;
    for (int l : label) ++sharing[l];
    for (size_t i = 0; i < sides.size(); ++i) {
        const CutSide& c = sides[i];
        PaperCut cut = {layout.where[c.triangle][c.side], layout.where[c.triangle][(c.side + 1) % 3], label[i]};
        cut.colour = colour[i];
        if (sharing[label[i]] > 2 && colour[i] >= 0) cut.letter = static_cast<char>('a' + colour[i]);
        const FlatTriangle& laid = layout.where[c.triangle];
        cut.inner = {(laid[0].x + laid[1].x + laid[2].x) / 3, (laid[0].y + laid[1].y + laid[2].y) / 3};
        net->parts[c.part].cuts.push_back(cut);
    }
}
