#pragma once
// The program's random generator: a 32-bit linear congruential generator,
// seed = seed * 134775813 + 1. Keys and the opening book's choice draw from it;
// with a fixed seed a run can be reproduced. Used from one thread at a time.

#include <cstdint>

namespace tavoli {

void setRandomSeed(std::uint32_t seed);
[[nodiscard]] std::uint32_t randomSeed();
// Uniform in 0..range-1 (range taken as unsigned): the high half of range * seed.
[[nodiscard]] std::uint32_t randomBelow(std::uint32_t range);
// Uniform in -2147483647..2147483647.
[[nodiscard]] std::int32_t randomSigned();
// Two signed draws r1, r2: (r2 << 30) XOR r1, both sign-extended.
[[nodiscard]] std::uint64_t random64();

}  // namespace tavoli
