#include "base/test_hooks.h"

#include <cstdlib>
#include <ctime>

unsigned startSeed() {
    static const char* fixed = std::getenv("ZV_SEED");
    if (fixed && *fixed) {
        char* end = nullptr;
        unsigned long seed = std::strtoul(fixed, &end, 10);
        if (*end == '\0') return static_cast<unsigned>(seed);
    }
    return static_cast<unsigned>(std::time(nullptr));
}

const char* stateFilePath() {
    static const char* path = std::getenv("ZV_STATE_FILE");
    return path && *path ? path : nullptr;
}
