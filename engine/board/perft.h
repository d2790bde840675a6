#pragma once
// Counting the leaves of the legal move tree: a test of the rules as a whole.
// A generated move is legal when, after it, the mover's King cannot be taken.

#include <cstdint>
#include <vector>

#include "board/types.h"

namespace tavoli {

class CMgenerator;

[[nodiscard]] std::uint64_t perft(CMgenerator& gen, Board& board, Side side, int depth);

struct PerftDivide {
  Move move;
  std::uint64_t count = 0;
};
// The root moves in generation order with their counts.
[[nodiscard]] std::vector<PerftDivide> perftDivide(CMgenerator& gen, Board board, Side side, int depth);

}  // namespace tavoli
