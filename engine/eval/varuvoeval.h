#pragma once
// The evaluation the program plays with: per piece its value, mobility,
// threats and pairings, less a penalty when attacked; Top's sum minus
// Bottom's. A King attacked by the side to move decides the position at once
// (30000 for Top to move, -30000 for Bottom). Both Kings must be present.

#include "eval/chessevaluation.h"

namespace tavoli {

// Weight of one reachable square (empty or holding an enemy), by PieceKind.
inline constexpr std::array<std::int32_t, 8> MobilityWeight = {0, 2, 8, 20, 7, 0, 2, 18};

class varuvoEval : public ChessEvaluation {
 public:
  [[nodiscard]] std::int32_t evaluate(const Board& board, Side side) override;
};

}  // namespace tavoli
