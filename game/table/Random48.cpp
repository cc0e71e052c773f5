// The shuffle's random source: the 48-bit generator of lrand48 / srand48, computed inline.
#include "game/table/Random48.h"

#include <cstdint>

namespace {
// The generator's constants as the C library defines them: X' = (a X + c) mod 2^48.
constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask48 = (1ull << 48) - 1;
// srand48's low 16 bits of the state.
constexpr uint64_t kSeedLow = 0x330E;

// The same sequence as the C library's lrand48, without its locking and its three-word state:
// the shuffle draws well over 52 numbers every round.
uint64_t gState = kSeedLow;
}  // namespace

long do_lrand48() {
    gState = (kMultiplier * gState + kIncrement) & kMask48;
    return static_cast<long>(gState >> 17);
}

void do_srand48(int seed) {
    // srand48 takes the low 32 bits of its argument as the state's high 32 bits.
    gState = (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | kSeedLow;
}
