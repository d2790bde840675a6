#pragma once
// Reproducible positions for cross-checks: random legal playouts from the
// opening position.

#include <random>
#include <vector>

#include "board/cmgenerator.h"
#include "board/kings.h"
#include "board/types.h"

namespace tavoli::testing {

struct SamplePosition {
  Board board;
  Side side;
};

// `count` positions reached by random legal moves (up to `maxPlies` each)
// from the opening, Bottom first. Playouts stop early when a side has no move.
inline std::vector<SamplePosition> randomPositions(int count, int maxPlies, unsigned seed) {
  std::mt19937 rng(seed);
  CMgenerator gen;
  MoveList list{};
  std::vector<SamplePosition> out;
  while (static_cast<int>(out.size()) < count) {
    Board b = InitialBoard;
    Side side = Bottom;
    const int plies = static_cast<int>(rng() % static_cast<unsigned>(maxPlies + 1));
    for (int p = 0; p < plies; ++p) {
      const int n = gen.generateMoves(list, b, side);
      std::vector<Move> legal;
      for (int i = 1; i <= n; ++i) {
        Board next = b;
        applyMove(next, list[i]);
        if (!findKingCapture(next, side)) legal.push_back(list[i]);
      }
      if (legal.empty()) break;
      applyMove(b, legal[rng() % legal.size()]);
      side ^= 1;
    }
    out.push_back({b, side});
  }
  return out;
}

}  // namespace tavoli::testing
