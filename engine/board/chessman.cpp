#include "board/chessman.h"

#include <cstdlib>

#include "board/kings.h"
#include "board/piecesquaretable.h"

namespace tavoli {
namespace {

constexpr bool inOwnPalaceRows(Side side, int y) { return side == Top ? (y >= 1 && y <= 3) : (y >= 8 && y <= 10); }
constexpr bool inOwnHalf(Side side, int y) { return side == Top ? (y >= 1 && y <= 5) : (y >= 6 && y <= 10); }

// The leg of a Horse move from `from` toward `to` (which has the Horse shape).
constexpr Square horseLeg(Square from, Square to) {
  if (std::abs(to.Y - from.Y) != 2) return {(from.X + to.X) / 2, from.Y};
  return {from.X, (from.Y + to.Y) / 2};
}

}  // namespace

bool ChessMan::isValidPlacement(PieceCode code, Square square) {
  if (!onBoard(square)) return false;
  if (code == 0) return true;
  if (!isPieceCode(code)) return false;
  return tableValue(code, square.X, square.Y) >= 1;
}

int ChessMan::countBetween(Square a, Square b, const Board& board) {
  if ((a.X != b.X && a.Y != b.Y) || a == b) return -1;
  int n = 0;
  if (a.Y == b.Y) {
    const int lo = a.X < b.X ? a.X : b.X;
    const int hi = a.X < b.X ? b.X : a.X;
    for (int x = lo + 1; x < hi; ++x) n += board.at(x, a.Y) != 0;
  } else {
    const int lo = a.Y < b.Y ? a.Y : b.Y;
    const int hi = a.Y < b.Y ? b.Y : a.Y;
    for (int y = lo + 1; y < hi; ++y) n += board.at(a.X, y) != 0;
  }
  return n;
}

bool ChessMan::canReachShape(PieceCode code, Square from, Square to) {
  const int dx = to.X - from.X, dy = to.Y - from.Y;
  const int adx = std::abs(dx), ady = std::abs(dy);
  switch (code) {
    case TopKing:
    case BottomKing: {
      if (isOrthoStep(from, to) && to.X >= 4 && to.X <= 6) return inOwnPalaceRows(sideOf(code), to.Y);
      const bool palaceRow = (to.Y >= 1 && to.Y <= 3) || (to.Y >= 8 && to.Y <= 10);
      return from.X == to.X && palaceRow && ady > 2;
    }
    case TopTank:
    case BottomTank:
    case TopCannon:
    case BottomCannon:
      return from.X == to.X || from.Y == to.Y;
    case TopHorse:
    case BottomHorse:
      return isHorseShape(from, to);
    case TopGuard:
    case BottomGuard:
      return adx == 1 && ady == 1 && to.X >= 4 && to.X <= 6 && inOwnPalaceRows(sideOf(code), to.Y);
    case TopElephant:
    case BottomElephant:
      return adx == 2 && ady == 2 && inOwnHalf(sideOf(code), to.Y);
    case TopSoldier:
    case BottomSoldier: {
      if (!isOrthoStep(from, to)) return false;
      if (code == TopSoldier ? to.Y < from.Y : to.Y > from.Y) return false;
      if (dx == 0) return true;
      return code == TopSoldier ? from.Y >= 6 : from.Y <= 5;
    }
    default:
      return false;
  }
}

bool ChessMan::isPathClear(PieceCode code, PieceCode captured, const Board& board, Square to, Square from) {
  const int adx = std::abs(to.X - from.X), ady = std::abs(to.Y - from.Y);
  switch (code) {
    case TopKing:
    case BottomKing: {
      const int distance = adx > ady ? adx : ady;
      if (distance == 1) return true;
      if (distance != 2 && countBetween(from, to, board) == 0) {
        return captured == (code == TopKing ? BottomKing : TopKing);
      }
      return false;
    }
    case TopTank:
    case BottomTank:
      return countBetween(from, to, board) == 0;
    case TopHorse:
    case BottomHorse:
      return board.at(horseLeg(from, to)) == 0;
    case TopCannon:
    case BottomCannon: {
      const int n = countBetween(from, to, board);
      const bool occupied = board.at(to) != 0;
      return (n == 0 && !occupied) || (n == 1 && occupied);
    }
    case TopElephant:
    case BottomElephant: {
      const int ex = (from.X < to.X ? from.X : to.X) + 1;
      const int ey = (from.Y < to.Y ? from.Y : to.Y) + 1;
      return board.at(ex, ey) == 0;
    }
    default:
      return true;
  }
}

bool ChessMan::isValidMove(Square from, Square to, const Board& board, bool& targetOccupied) {
  const PieceCode piece = board.at(from);
  if (piece == 0) return false;
  if (from == to) return false;
  const PieceCode target = board.at(to);
  targetOccupied = target != 0;
  if (sameSide(target, piece)) return false;
  if (!canReachShape(piece, from, to)) return false;
  return isPathClear(piece, target, board, to, from);
}

bool ChessMan::attacksKingSquare(PieceCode code, Square king, Side attacker, Square from, const Board& board) {
  switch (code) {
    case TopKing:
    case BottomKing:
    case TopTank:
    case BottomTank:
      return countBetween(from, king, board) == 0;
    case TopHorse:
    case BottomHorse:
      return isHorseShape(from, king) && board.at(horseLeg(from, king)) == 0;
    case TopCannon:
    case BottomCannon:
      return countBetween(from, king, board) == 1;
    case TopSoldier:
    case BottomSoldier:
      return isOrthoStep(from, king) && (king.X != from.X || (attacker == Top ? king.Y > from.Y : king.Y < from.Y));
    default:
      return false;
  }
}

bool ChessMan::givesCheck(const Board& board, Square square) {
  const PieceCode piece = board.at(square);
  if (piece == 0) return false;
  const Side side = sideOf(piece);
  const auto king = findKing(board, side ^ 1);
  if (!king) return false;
  return attacksKingSquare(piece, *king, side, square, board);
}

}  // namespace tavoli
