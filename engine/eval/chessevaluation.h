#pragma once
// Base of position evaluation: the value of a piece on a square, the material
// census with the game phase, and the squares a piece attacks or defends. The
// fields are scratch state rewritten by every call: one object must not be
// used by two threads at once. Owned by the game controller, lent to the
// searcher.

#include <array>
#include <cstdint>

#include "board/types.h"

namespace tavoli {

class ChessEvaluation {
 public:
  ChessEvaluation() = default;
  virtual ~ChessEvaluation() = default;
  ChessEvaluation(const ChessEvaluation&) = default;
  ChessEvaluation& operator=(const ChessEvaluation&) = default;

  // Score from Top's point of view; `side` is the side to move.
  [[nodiscard]] virtual std::int32_t evaluate(const Board& board, Side side) = 0;

  // Table value plus the Guard/Elephant pair bonuses and the endgame changes;
  // reads the counts of the last countMaterial.
  [[nodiscard]] std::int32_t pieceValue(PieceCode code, int x, int y) const;
  void countMaterial(const Board& board);
  // Fills reachSquares[1..]; returns reachCount (squares listed + 1).
  int collectReach(const Board& board, Square square);

  std::int32_t reachCount = 1;
  std::array<Square, 21> reachSquares{};  // slots 1..20
  std::int32_t GamePhase = 0;             // 0 opening, 1 middle game, 2 endgame
  std::int32_t totalPieces = 0;
  std::int32_t bottomPieces = 0;
  std::int32_t majorPieces = 0;
  std::int32_t bottomMajors = 0;
  std::int32_t topMajors = 0;
  std::array<std::int32_t, 15> pieceCount{};  // per code 1..14
};

}  // namespace tavoli
