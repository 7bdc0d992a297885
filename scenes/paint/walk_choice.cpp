#include "scenes/paint/walk_choice.h"

#include "base/helpers.h"

namespace {

// Far more failed draws than any fair source gives (each fails with at most (count-1)/count);
// past it the first suitable entry is taken, so a broken source cannot stall a walk either.
constexpr int maxDraws = 1000;

bool hasOther(const int* slot, int count, int avoid) {
    for (int i = 0; i < count; ++i)
        if (slot[i] != avoid) return true;
    return false;
}

}  // namespace

int drawOther(const int* slot, int count, int avoid) {
    if (!hasOther(slot, count, avoid)) return avoid;
    for (int draw = 0; draw < maxDraws; ++draw) {
        int entry = slot[randomInt() % count];
        if (entry != avoid) return entry;
    }
    for (int i = 0;; ++i)
        if (slot[i] != avoid) return slot[i];
}
