#include "model/paper/symmetric_layout.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "model/paper/part_grower.h"

namespace {

// Regions in ascending order, none twice.
using RegionSet = std::vector<int>;

constexpr const char* stage = "layOutSymmetricParts";

bool holds(const RegionSet& set, int r) { return std::binary_search(set.begin(), set.end(), r); }

RegionSet united(const RegionSet& a, const RegionSet& b) {
    RegionSet both;
    both.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

RegionSet imageOf(const RegionSymmetry& symmetry, size_t turn, const RegionSet& regions, PaperLayout* layout) {
    spendSteps(stage, regions.size(), layout);
    RegionSet image;
    image.reserve(regions.size());
    for (int r : regions) image.push_back(symmetry.image[turn][r]);
    std::sort(image.begin(), image.end());
    return image;
}

bool meets(const RegionSet& a, const RegionSet& b) {
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] == b[j]) return true;
        a[i] < b[j] ? ++i : ++j;
    }
    return false;
}

// The smallest set holding these regions that every turn takes onto itself or clear of itself.
RegionSet closure(const RegionSymmetry& symmetry, RegionSet regions, PaperLayout* layout) {
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t g = 0; g < symmetry.turns.size(); ++g) {
            RegionSet image = imageOf(symmetry, g, regions, layout);
            if (image == regions || !meets(image, regions)) continue;
            regions = united(regions, image);
            grew = true;
        }
    }
    return regions;
}

// How many copies of the regions the turns make.
int copiesOf(const RegionSymmetry& symmetry, const RegionSet& regions, PaperLayout* layout) {
    std::set<RegionSet> copies;
    for (size_t g = 0; g < symmetry.turns.size(); ++g) copies.insert(imageOf(symmetry, g, regions, layout));
    return static_cast<int>(copies.size());
}

// Lays the regions of wanted not yet in the part, each hinged to one laid before it.
bool layAll(PartGrower& grower, const PaperLayout& layout, const RegionSet& wanted) {
    for (bool progress = true; progress;) {
        progress = false;
        bool missing = false;
        for (int r : wanted) {
            if (layout.regionPart[r] >= 0) continue;
            if (grower.layNeighbour(r))
                progress = true;
            else
                missing = true;
        }
        if (!missing) return true;
    }
    return false;
}

struct PartState {
    const PaperSurface& s;
    const RegionSymmetry& symmetry;
    const std::vector<bool>& taken;
    int part;
    PartGrower& grower;
    PaperLayout& layout;
    RegionSet regions;
    std::set<int> refused;

    // The neighbour c with what its closure brings, where all of it lies free (and, across a
    // valley fold, where the part is not made fewer times for it).
    bool take(int c, bool keepCopies) {
        RegionSet wanted = closure(symmetry, united(regions, {c}), &layout);
        bool free = !keepCopies || copiesOf(symmetry, wanted, &layout) >= copiesOf(symmetry, regions, &layout);
        for (int r : wanted) free = free && !taken[r];
        PartGrower::Mark mark = grower.mark();
        if (free && layAll(grower, layout, wanted)) {
            regions = wanted;
            return true;
        }
        grower.rollback(mark);
        refused.insert(c);
        return false;
    }

    // Tries the neighbours across the sides of every laid triangle; across mountain folds only,
    // or any one neighbour. A neighbour refused once is not tried again.
    bool takeNeighbours(bool mountainsOnly) {
        bool grew = false;
        spendSteps(stage, layout.partTriangles[part].size(), &layout);
        for (size_t i = 0; i < layout.partTriangles[part].size(); ++i) {
            int t = layout.partTriangles[part][i];
            for (int k = 0; k < 3; ++k) {
                int u = s.across[t][k];
                int c = u < 0 ? -1 : s.region[u];
                if (c < 0 || holds(regions, c) || refused.count(c)) continue;
                if (mountainsOnly && riseAcross(s, t, k) >= 0) continue;
                if (take(c, !mountainsOnly)) grew = true;
                if (grew && !mountainsOnly) return true;
            }
        }
        return grew;
    }
};

// The part grows over mountain folds first (a spike or a cap of the model stays together), then
// one neighbour at a time across any fold where that does not make it fewer times.
void growPart(PartState& state) {
    for (bool grew = true; grew;) {
        grew = state.takeNeighbours(true);
        if (!grew) grew = state.takeNeighbours(false);
    }
}

}  // namespace

bool layOutSymmetricParts(const PaperSurface& s, const PaperLimits& limits, const RegionSymmetry& symmetry,
                          PaperLayout* layout, std::vector<int>* make) {
    sizeLayout(s, layout);
    std::vector<bool> taken(s.regionTriangles.size(), false);
    for (int seed = 0; seed < static_cast<int>(s.regionTriangles.size()); ++seed) {
        if (taken[seed]) continue;
        int part = startPart(layout);
        PartGrower grower(stage, s, limits, *layout, part);
        if (!grower.laySeed(seed)) return false;
        PartState state{s, symmetry, taken, part, grower, *layout, {seed}, {}};
        growPart(state);
        for (size_t g = 0; g < symmetry.turns.size(); ++g)
            for (int r : state.regions) taken[symmetry.image[g][r]] = true;
        make->push_back(copiesOf(symmetry, state.regions, layout));
    }
    return true;
}
