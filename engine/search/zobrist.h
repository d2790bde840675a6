#pragma once
// Position keys: a 64-bit XOR of random per-code, per-square values. There is
// no side-to-move term; the tables that use keys keep one half per side
// instead. The values are drawn again for every game, so keys of one game mean
// nothing in another. One program-wide table, written by the controller on the
// main thread while no search runs, read by the search thread.

#include <array>
#include <cstdint>

#include "board/types.h"

namespace tavoli {

using PositionKey = std::uint64_t;

// [code 0..14][cell index]: row 0 stays zero so that an empty cell adds
// nothing; cell index = (Y - 1) * 9 + (X - 1).
using ZobristTable = std::array<std::array<PositionKey, BoardCells>, 15>;

extern ZobristTable zobristKeys;

[[nodiscard]] inline PositionKey zobristKey(PieceCode code, int x, int y) {
  return zobristKeys[static_cast<std::size_t>(code)][static_cast<std::size_t>(cellIndex(x, y))];
}

// Redraws every value from the program's generator, code 1..14, then Y 1..10,
// then X 1..9 (X fastest).
void fillZobristKeys();

// XOR over the occupied cells, the code taken as the cell's signed low byte;
// cells whose code is outside 1..14 are ignored. An empty board gives 0.
[[nodiscard]] PositionKey computeKey(const Board& board);

// Turns the key of the position before a move into the key after it, given
// the board with the move made (its destination holds the mover) and the
// captured code; applied a second time it turns the key back.
void toggleMoveKey(PositionKey& key, Square from, Square to, const Board& boardAfter, PieceCode captured);

}  // namespace tavoli
