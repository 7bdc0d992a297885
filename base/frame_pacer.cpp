#include "base/frame_pacer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// A pass this close to its time is taken now: timers fire on whole milliseconds, and a swap that
// waits for the display returns with some jitter. The schedule still advances by whole periods,
// so the rate stays the same.
constexpr double earlyMs = 2;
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
