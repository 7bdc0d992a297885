#include "model/solid/thin_triangles.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr double degree = 3.14159265358979323846 / 180;

// The triangles thinner than asked, kept up to date as the refiner changes them.
class ThinSet {
public:
    ThinSet(const TriangleRefiner& refiner, double least) : refiner(refiner), least(least) {}
    void sort(int t) {
        int k;
        if (refiner.leastAngle(t, &k) < least) {
            thin.insert(t);
        } else {
            thin.erase(t);
        }
    }
    // The first thin triangle from index `from` on, -1 for none.
    int firstFrom(int from) const {
        auto found = thin.lower_bound(from);
        return found == thin.end() ? -1 : *found;
    }

private:
    const TriangleRefiner& refiner;
    double least;
    std::set<int> thin;
};

size_t workOf(const ThinWork& work) { return work.looked + work.steps.walkSteps + work.steps.flipTries; }

}  // namespace

double leastAngleDegrees(const SolidMesh& mesh, const SolidTriangle& t) {
    const Vector3 &a = mesh.points[t.corners[0]], &b = mesh.points[t.corners[1]], &c = mesh.points[t.corners[2]];
    return std::min({cornerAngle(a, b, c), cornerAngle(b, c, a), cornerAngle(c, a, b)}) / degree;
}

// Passes over the thin triangles in the order of their indices, triangles added on the way
// included, each given one point, until a pass adds none. Only the thin triangles are visited,
// and only those a point changed are looked at again within a pass.
ThinWork roundThinTriangles(SolidMesh* mesh, double leastDegrees, double finest) {
    TriangleRefiner refiner(mesh, finest);
    ThinSet thin(refiner, leastDegrees * degree);
    for (size_t t = 0; t < mesh->triangles.size(); ++t) thin.sort(static_cast<int>(t));
    const size_t mostTriangles = thinGrowth * mesh->triangles.size() + thinAllowance,
                 mostWork = thinWorkPerTriangle * mostTriangles;
    ThinWork work;
    for (bool added = true; added && !work.bounded;) {
        added = false;
        ++work.passes;
        for (int t = thin.firstFrom(0); t >= 0 && !work.bounded; t = thin.firstFrom(t + 1)) {
            ++work.looked;
            int k = 0;
            refiner.leastAngle(t, &k);
            if (!refiner.thinByOutline(t, k) && refiner.refine(t)) added = true;
            for (int u : refiner.takeChanged()) thin.sort(u);
            work.steps = refiner.work();
            work.bounded = mesh->triangles.size() >= mostTriangles || workOf(work) >= mostWork;
        }
    }
    return work;
}
