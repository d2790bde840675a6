#include "board/kings.h"

#include <array>

#include "board/chessman.h"

namespace tavoli {
namespace {

// Palace points in the order the Kings are looked for: centre of the back
// row first.
constexpr std::array<Square, 9> topPalace = {Square{5, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2},
                                             {6, 2},       {4, 3}, {5, 3}, {6, 3}};
constexpr std::array<Square, 9> bottomPalace = {Square{5, 10}, {4, 10}, {6, 10}, {4, 9}, {5, 9},
                                                {6, 9},        {4, 8},  {5, 8},  {6, 8}};

}  // namespace

std::optional<Square> findKing(const Board& board, Side side) {
  const auto& palace = side == Top ? topPalace : bottomPalace;
  const PieceCode king = side == Top ? TopKing : BottomKing;
  for (const Square& s : palace) {
    if (board.at(s) == king) return s;
  }
  return std::nullopt;
}

std::optional<Side> kingsPresent(const Board& board) {
  if (!findKing(board, Top)) return Top;
  if (!findKing(board, Bottom)) return Bottom;
  return std::nullopt;
}

std::optional<Move> findKingCapture(const Board& board, Side side) {
  const auto king = findKing(board, side);
  if (!king) return std::nullopt;
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 9; ++x) {
      const PieceCode code = board.at(x, y);
      if (code == 0 || sideOf(code) == side) continue;
      if (ChessMan::isValidMove({x, y}, *king, board)) return makeMove(code, {x, y}, *king, INF);
    }
  }
  return std::nullopt;
}

// Equivalent to asking isValidMove of every enemy piece toward the King, but
// walking outward from the King instead. Guards and Elephants never reach the
// enemy palace, and an enemy King attacks only along an open file.
bool kingAttacked(const Board& board, Square king, Side side) {
  const int kx = king.X, ky = king.Y;
  const PieceCode enemyTank = side == Top ? BottomTank : TopTank;
  const PieceCode enemyCannon = side == Top ? BottomCannon : TopCannon;
  const PieceCode enemyHorse = side == Top ? BottomHorse : TopHorse;
  const PieceCode enemySoldier = side == Top ? BottomSoldier : TopSoldier;
  const PieceCode enemyKing = side == Top ? BottomKing : TopKing;

  // Rays: Tanks and the facing King on the first piece, Cannons on the second.
  constexpr int dirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (const auto& d : dirs) {
    int x = kx + d[0], y = ky + d[1];
    while (onBoard(x, y) && board.at(x, y) == 0) {
      x += d[0];
      y += d[1];
    }
    if (!onBoard(x, y)) continue;
    const PieceCode first = board.at(x, y);
    if (first == enemyTank) return true;
    if (first == enemyKing && d[0] == 0) return true;
    x += d[0];
    y += d[1];
    while (onBoard(x, y) && board.at(x, y) == 0) {
      x += d[0];
      y += d[1];
    }
    if (onBoard(x, y) && board.at(x, y) == enemyCannon) return true;
  }

  // Horses: the leg is the square next to the Horse, diagonal to the King.
  constexpr int horse[8][4] = {
      // dx, dy of the Horse from the King, then its leg relative to the King
      {-1, -2, -1, -1}, {1, -2, 1, -1}, {-1, 2, -1, 1}, {1, 2, 1, 1},
      {-2, -1, -1, -1}, {-2, 1, -1, 1}, {2, -1, 1, -1}, {2, 1, 1, 1},
  };
  for (const auto& h : horse) {
    const int hx = kx + h[0], hy = ky + h[1];
    if (onBoard(hx, hy) && board.at(hx, hy) == enemyHorse && board.at(kx + h[2], ky + h[3]) == 0) return true;
  }

  // Soldiers: beside the King, or one row behind it on its file.
  if (kx > 1 && board.at(kx - 1, ky) == enemySoldier) return true;
  if (kx < 9 && board.at(kx + 1, ky) == enemySoldier) return true;
  const int behind = side == Top ? ky + 1 : ky - 1;
  if (onBoard(kx, behind) && board.at(kx, behind) == enemySoldier) return true;
  return false;
}

}  // namespace tavoli
