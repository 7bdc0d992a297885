#include "base/frame_pacer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// A timer fires on whole milliseconds: a pass this close to its time is taken now.
constexpr double earlyMs = 0.5;
}  // namespace

int FramePacer::waitMs(double nowMs) {
    if (next >= 0 && nowMs < next - earlyMs) return static_cast<int>(std::ceil(next - nowMs));
    next = (next < 0 || nowMs > next + period) ? nowMs + period : next + period;
    return 0;
}

bool pacingWanted() {
    const char* unpaced = std::getenv("ZV_UNPACED");
    return !(unpaced && std::strcmp(unpaced, "1") == 0);
}
