#include "tools/gen_catalogue/symmetry_group.h"

#include <stdexcept>

namespace {
const Real kSameMatrix = 1e-9;
const size_t kLargestGroup = 240;

bool contains(const std::vector<Mat3>& group, const Mat3& m) {
    for (const Mat3& g : group)
        if (maxDifference(g, m) < kSameMatrix) return true;
    return false;
}
}  // namespace

std::vector<Mat3> closeGroup(const std::vector<Mat3>& generators) {
    std::vector<Mat3> group(1);
    for (size_t i = 0; i < group.size(); ++i) {
        for (const Mat3& g : generators) {
            const Mat3 product = group[i] * g;
            if (contains(group, product)) continue;
            group.push_back(product);
            if (group.size() > kLargestGroup) throw std::runtime_error("symmetry group is not finite");
        }
    }
    return group;
}
