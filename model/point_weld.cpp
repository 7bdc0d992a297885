#include "model/point_weld.h"

#include <cmath>

namespace {

// Buckets are ten tolerances wide, so a point's match lies in its bucket or a neighbour.
constexpr double bucketsPerTolerance = 0.1;

}  // namespace

long long PointWeld::keyOf(long long i, long long j, long long k) const {
    const long long span = 1 << 20;
    return ((i & (span - 1)) * span + (j & (span - 1))) * span + (k & (span - 1));
}

int PointWeld::index(const Vector3& p) {
    double step = tolerance / bucketsPerTolerance;
    long long i = std::llround(p.x / step), j = std::llround(p.y / step), k = std::llround(p.z / step);
    for (long long di = -1; di <= 1; ++di)
        for (long long dj = -1; dj <= 1; ++dj)
            for (long long dk = -1; dk <= 1; ++dk) {
                auto found = buckets.find(keyOf(i + di, j + dj, k + dk));
                if (found == buckets.end()) continue;
                for (int q : found->second)
                    if (vec_dist2(&all[q], &p) <= tolerance * tolerance) return q;
            }
    all.push_back(p);
    int added = static_cast<int>(all.size()) - 1;
    buckets[keyOf(i, j, k)].push_back(added);
    return added;
}
