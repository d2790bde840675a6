// placeholder until the evaluation lands
#include "eval/chessevaluation.h"
namespace tavoli {
std::int32_t ChessEvaluation::pieceValue(PieceCode, int, int) const { return 0; }
void ChessEvaluation::countMaterial(const Board&) {}
int ChessEvaluation::collectReach(const Board&, Square) { return 1; }
}  // namespace tavoli
