#pragma once
// The one move generator: every pseudo-legal move of a side, in a fixed order
// (Tanks, Cannons, Horses, Soldiers, Elephants, Guards, King; within a kind in
// board scan order). The searcher sorts from this order and the thinking
// thread takes the first King capture in it, so the order is part of the
// behaviour. Owned by the game controller and shared with the searcher; not
// safe for two generations at once (they share `count`).
// The 256 lists make an object of about 740 KB: give it a long-lived owner
// (or the heap), not a worker thread's stack.

#include <array>

#include "board/types.h"

namespace tavoli {

inline constexpr int MaxMoves = 120;
inline constexpr int MaxDepthLists = 256;

// Slots 1..120; slot 0 is unused so that indices match the move numbers.
using MoveList = std::array<Move, MaxMoves + 1>;

class CMgenerator {
 public:
  CMgenerator() = default;

  // Writes fields 1..5 of the moves into slots 1..n and returns n; the score
  // field keeps whatever the slot held.
  int generateMoves(MoveList& list, const Board& board, Side side);
  int generateAtDepth(int depth, const Board& board, Side side) { return generateMoves(lists[depth - 1], board, side); }
  [[nodiscard]] MoveList& listAt(int depth) { return lists[depth - 1]; }

  int count = 1;
  std::array<MoveList, MaxDepthLists> lists{};
};

}  // namespace tavoli
