#pragma once
// The rules of movement. The class-level operations take everything as
// arguments and never change the board; the generator, the searcher, the
// controller and the board-state loader all call them. A ChessMan object is
// one piece on screen (owned by the game controller and its view).

#include "board/types.h"

namespace tavoli {

class ChessMan {
 public:
  explicit ChessMan(PieceCode pieceCode) : code(pieceCode) {}
  ChessMan(PieceCode pieceCode, Square at) : code(pieceCode), position(at) {}
  ChessMan(PieceCode pieceCode, Square at, Square start) : code(pieceCode), position(at), home(start) {}

  PieceCode code = 0;
  Square position{};
  Square home{};

  // isValidMove from this piece's own position.
  [[nodiscard]] bool canMoveTo(Square to, const Board& board, bool& targetOccupied) const {
    return isValidMove(position, to, board, targetOccupied);
  }
  // Does the piece at this object's position attack the enemy King?
  [[nodiscard]] bool givesCheck(const Board& board) const { return givesCheck(board, position); }

  [[nodiscard]] static constexpr Side sideOf(PieceCode code) { return tavoli::sideOf(code); }
  [[nodiscard]] static constexpr bool sameSide(PieceCode a, PieceCode b) {
    return a != 0 && b != 0 && tavoli::sideOf(a) == tavoli::sideOf(b);
  }
  [[nodiscard]] static bool isValidPlacement(PieceCode code, Square square);
  // Occupied cells strictly between a and b on their shared row or column;
  // -1 when they share neither, or are the same square.
  [[nodiscard]] static int countBetween(Square a, Square b, const Board& board);
  [[nodiscard]] static bool canReachShape(PieceCode code, Square from, Square to);
  [[nodiscard]] static bool isPathClear(PieceCode code, PieceCode captured, const Board& board, Square to, Square from);
  // targetOccupied is set before the remaining tests, so it is meaningful
  // even when the move is rejected.
  [[nodiscard]] static bool isValidMove(Square from, Square to, const Board& board, bool& targetOccupied);
  [[nodiscard]] static bool isValidMove(Square from, Square to, const Board& board) {
    bool occupied = false;
    return isValidMove(from, to, board, occupied);
  }
  [[nodiscard]] static bool attacksKingSquare(PieceCode code, Square king, Side attacker, Square from,
                                              const Board& board);
  [[nodiscard]] static bool givesCheck(const Board& board, Square square);

  [[nodiscard]] static constexpr bool isOrthoStep(Square a, Square b) {
    const int dx = a.X - b.X, dy = a.Y - b.Y;
    return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
  }
  [[nodiscard]] static constexpr bool isHorseShape(Square a, Square b) {
    const int dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy == 5;
  }
};

}  // namespace tavoli
