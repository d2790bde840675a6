// The opening lines built into the program.
#include "search/openingbook.h"

#include <array>

namespace tavoli {
namespace {

constexpr std::array<std::string_view, 3> lines = {
    "H7E7H0G2C6C5B2C2C9A7C0E2B9D8G3G4H9G7G2F4A9B9B0A2B7C7H2G2I9H9I0I1",
    "H7E7H0G2B7C7B2E2H9G7G3G4C6C5A0A1B9A7A1D1F9E8D1D5",
    "H7E7B2E2H9G7H0I2I9H9I0H0H9H3B0C2H3G3H2F2G3F3A0B0B7C7D0E1B9A7H0H6G6G5H6G6G9I7C3C4A9A8B0B6A6A5I3I4",
};

}  // namespace

std::span<const std::string_view> builtinBookLines() { return lines; }

}  // namespace tavoli
