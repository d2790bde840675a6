#pragma once
// King operations shared by the search, the thinking thread and the
// controller: where a King stands, whether both are on the board, and whether
// a side's King can be captured right now.

#include <optional>

#include "board/types.h"

namespace tavoli {

// The side's King, looked for only on its palace points in a fixed order.
[[nodiscard]] std::optional<Square> findKing(const Board& board, Side side);

// The side that has lost its King, or nothing when both are present. With
// both Kings gone the answer is Top.
[[nodiscard]] std::optional<Side> kingsPresent(const Board& board);

// A move of the other side that captures this side's King (score INF): the
// first attacker in scan order, rows 1..10 then columns 1..9.
[[nodiscard]] std::optional<Move> findKingCapture(const Board& board, Side side);

// Same answer as findKingCapture(board, side).has_value(), with the King's
// square given; built for speed (the searcher and perft run it at every move).
[[nodiscard]] bool kingAttacked(const Board& board, Square king, Side side);

}  // namespace tavoli
