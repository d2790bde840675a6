#include "board/perft.h"

#include "board/cmgenerator.h"
#include "board/kings.h"

namespace tavoli {
namespace {

// The mover's King square after a move: it moves only when the King moves.
Square kingAfter(const Move& m, Square king) { return kindOf(m.piece) == King ? m.to() : king; }

std::uint64_t perftFrom(CMgenerator& gen, Board& board, Side side, int depth, Square ownKing) {
  const int n = gen.generateAtDepth(depth, board, side);
  const MoveList& list = gen.listAt(depth);
  std::uint64_t leaves = 0;
  for (int i = 1; i <= n; ++i) {
    const Move& m = list[i];
    const PieceCode captured = applyMove(board, m);
    const Square king = kingAfter(m, ownKing);
    if (!kingAttacked(board, king, side)) {
      if (depth == 1) {
        ++leaves;
      } else {
        const auto enemyKing = findKing(board, side ^ 1);
        leaves += enemyKing ? perftFrom(gen, board, side ^ 1, depth - 1, *enemyKing) : 0;
      }
    }
    undoMove(board, m, captured);
  }
  return leaves;
}

}  // namespace

// A position whose side to move has no King has no legal moves: every move
// leaves "its King" capturable in the sense that the game is already over.
std::uint64_t perft(CMgenerator& gen, Board& board, Side side, int depth) {
  if (depth <= 0) return 1;
  const auto king = findKing(board, side);
  if (!king) return 0;
  return perftFrom(gen, board, side, depth, *king);
}

std::vector<PerftDivide> perftDivide(CMgenerator& gen, Board board, Side side, int depth) {
  std::vector<PerftDivide> result;
  if (depth <= 0) return result;
  const auto king = findKing(board, side);
  if (!king) return result;
  const int n = gen.generateAtDepth(depth, board, side);
  for (int i = 1; i <= n; ++i) {
    const Move m = gen.listAt(depth)[i];
    const PieceCode captured = applyMove(board, m);
    if (!kingAttacked(board, kingAfter(m, *king), side)) {
      result.push_back({m, perft(gen, board, side ^ 1, depth - 1)});
    }
    undoMove(board, m, captured);
  }
  return result;
}

}  // namespace tavoli
