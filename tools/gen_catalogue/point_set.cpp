#include "tools/gen_catalogue/point_set.h"

int PointSet::find(Vec3 p) const {
    for (size_t i = 0; i < points_.size(); ++i)
        if (dot(points_[i] - p, points_[i] - p) < kSamePoint * kSamePoint) return static_cast<int>(i);
    return -1;
}

int PointSet::indexOf(Vec3 p) {
    const int found = find(p);
    if (found >= 0) return found;
    points_.push_back(p);
    return static_cast<int>(points_.size()) - 1;
}
