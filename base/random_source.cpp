// The program's random sequence: the additive lagged generator the C library's rand() runs
// here (x[i] = x[i-31] + x[i-3] modulo 2^32, seeded by the multiplier 16807 modulo 2^31 - 1,
// its first 310 values dropped, each value halved), so a seed gives the pictures it always gave.
// Kept here without the library's lock, which cost more than the arithmetic: start-up draws
// close to a million colours.
#include <cstdint>

#include "base/helpers.h"

namespace {

constexpr int lag = 31;
constexpr int shortLag = 3;
constexpr int ringSize = 32;  // holds the last 31 values; a power of two for the wrap

struct Generator {
    uint32_t ring[ringSize];
    unsigned next = 0;  // the index of the value made next

    explicit Generator(unsigned seed) { reseed(seed); }

    void reseed(unsigned seed) {
        // The seed is taken as a signed 32-bit word, so one above 2^31 - 1 starts negative.
        int32_t word = static_cast<int32_t>(seed == 0 ? 1 : seed);
        ring[0] = static_cast<uint32_t>(word);
        for (int i = 1; i < lag; ++i) {
            // 16807 * word modulo 2^31 - 1 without overflow (Schrage's method)
            int64_t hi = word / 127773, lo = word % 127773;
            word = static_cast<int32_t>(16807 * lo - 2836 * hi);
            if (word < 0) word += 2147483647;
            ring[i] = static_cast<uint32_t>(word);
        }
        for (int i = lag; i < lag + shortLag; ++i) ring[i % ringSize] = ring[i - lag];
        next = lag + shortLag;
        for (int i = 0; i < 10 * lag; ++i) step();
    }

    uint32_t step() {
        uint32_t value = ring[(next - lag) % ringSize] + ring[(next - shortLag) % ringSize];
        ring[next % ringSize] = value;
        ++next;
        return value >> 1;
    }
};

Generator& generator() {
    static Generator state(1);  // the sequence of a program that never seeds
    return state;
}

}  // namespace

int randomInt() { return static_cast<int>(generator().step() & 0x7fff); }

void seedRandom(unsigned seed) { generator().reseed(seed); }

static_assert(sizeof(unsigned) == sizeof(uint32_t), "the saved ring holds 32-bit values");
static_assert(sizeof(RandomState::ring) / sizeof(unsigned) == ringSize, "the saved ring is the whole ring");

RandomState saveRandom() {
    RandomState state;
    for (int i = 0; i < ringSize; ++i) state.ring[i] = generator().ring[i];
    state.next = generator().next;
    return state;
}

void restoreRandom(const RandomState& state) {
    for (int i = 0; i < ringSize; ++i) generator().ring[i] = state.ring[i];
    generator().next = state.next;
}
