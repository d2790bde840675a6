#pragma once
// The evaluation the program plays with: per piece its value, mobility,
// threats and pairings, less a penalty when attacked; Top's sum minus
// Bottom's. A King attacked by the side to move decides the position at once
// (30000 for Top to move, -30000 for Bottom). Both Kings must be present.

#include "eval/chessevaluation.h"

namespace tavoli {

class varuvoEval : public ChessEvaluation {
 public:
  [[nodiscard]] std::int32_t evaluate(const Board& board, Side side) override;
};

}  // namespace tavoli
