#pragma once
// The area vector of a closed walk of points: the sum of the cross products round it, twice the
// area of a flat polygon along its normal (a star counts each region as often as it is wound).
#include <vector>

#include "model/vector3.h"

inline Vector3 cycleAreaVector(const std::vector<Vector3>& corners) {
    Vector3 area = {0, 0, 0};
    for (size_t j = 0; j < corners.size(); ++j) {
        Vector3 c;
        cross_vec(&corners[j], &corners[(j + 1) % corners.size()], &c);
        add_to_vec(&c, &area);
    }
    return area;
}
