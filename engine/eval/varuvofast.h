#pragma once
// The Varuvo score computed in one sweep per piece: the same result as the
// textbook form (reach lists, then attack, defence and mobility per cell),
// built for the searcher, which evaluates at every leaf. Leaves the census
// fields of `scratch` as countMaterial would.

#include <cstdint>

#include "board/types.h"

namespace tavoli {

class ChessEvaluation;

[[nodiscard]] std::int32_t varuvoScore(ChessEvaluation& scratch, const Board& board, Side side);

}  // namespace tavoli
