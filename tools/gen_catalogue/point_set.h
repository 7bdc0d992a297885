#pragma once

#include <vector>

#include "tools/gen_catalogue/vec3.h"

// Points collected without repetition: a point within the tolerance of one already held gets that
// one's index. Indices follow the order of first insertion.
class PointSet {
public:
    int indexOf(Vec3 p);     // adds p when it is new
    int find(Vec3 p) const;  // -1 when absent
    const std::vector<Vec3>& points() const { return points_; }

private:
    std::vector<Vec3> points_;
};
