#include "search/random.h"

namespace tavoli {
namespace {
std::uint32_t seedValue = 0;
}

void setRandomSeed(std::uint32_t seed) { seedValue = seed; }
std::uint32_t randomSeed() { return seedValue; }

std::uint32_t randomBelow(std::uint32_t range) {
  seedValue = seedValue * 134775813u + 1u;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(range) * seedValue) >> 32);
}

std::int32_t randomSigned() {
  // -2147483647 + draw, modulo 2^32, read as signed.
  const std::uint32_t v = 0x80000001u + randomBelow(4294967294u);
  return static_cast<std::int32_t>(v);
}

std::uint64_t random64() {
  const std::int64_t r1 = randomSigned();
  const std::int64_t r2 = randomSigned();
  return (static_cast<std::uint64_t>(r2) << 30) ^ static_cast<std::uint64_t>(r1);
}

}  // namespace tavoli
