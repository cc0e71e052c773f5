// The shuffle's random source: the 48-bit linear congruential generator of lrand48 / srand48, kept here.
#pragma once

#include <cstdint>

namespace random48_detail {
// The generator's constants as the C library defines them: X' = (a X + c) mod 2^48.
inline constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
inline constexpr uint64_t kIncrement = 0xB;
inline constexpr uint64_t kMask48 = (1ull << 48) - 1;
// srand48's low 16 bits of the state.
inline constexpr uint64_t kSeedLow = 0x330E;
// The process-wide state. Inline (the shuffle draws well over 52 numbers a round), without the
// C library's locking and three-word state.
inline uint64_t gState = kSeedLow;
}  // namespace random48_detail

// A non-negative 31-bit random integer from the process-wide 48-bit generator: the next value
// lrand48() would give after the same seeding.
inline long do_lrand48() {
    using namespace random48_detail;
    gState = (kMultiplier * gState + kIncrement) & kMask48;
    return static_cast<long>(gState >> 17);
}

// Seeds the process-wide generator as srand48(seed) does (its low 32 bits become the state's
// high 32 bits); the shuffle seeds it with the game clock's whole seconds.
inline void do_srand48(int seed) {
    random48_detail::gState = (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | random48_detail::kSeedLow;
}
