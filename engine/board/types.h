#pragma once
// The shared vocabulary of the engine: squares, piece codes, sides, moves,
// the board, the opening position and the piece-square table.
//
// Squares are 1-based at every boundary: column X 1..9 from the left, row Y
// 1..10 from the top. Top owns codes 1..7, Bottom the same kinds as 8..14.

#include <array>
#include <cstdint>

namespace tavoli {

using PieceCode = std::int32_t;

// One-byte side flag: 1 = Top, 0 = Bottom; the other side is flag ^ 1.
using Side = std::uint8_t;
inline constexpr Side Top = 1;
inline constexpr Side Bottom = 0;

enum PieceKind : std::int32_t {
  NoKind = 0,
  King = 1,
  Tank = 2,
  Horse = 3,
  Cannon = 4,
  Guard = 5,
  Elephant = 6,
  Soldier = 7,
};

// Piece codes by name, for readable rules and tests.
inline constexpr PieceCode Empty = 0;
inline constexpr PieceCode TopKing = 1, TopTank = 2, TopHorse = 3, TopCannon = 4, TopGuard = 5, TopElephant = 6,
                           TopSoldier = 7;
inline constexpr PieceCode BottomKing = 8, BottomTank = 9, BottomHorse = 10, BottomCannon = 11, BottomGuard = 12,
                           BottomElephant = 13, BottomSoldier = 14;

inline constexpr std::int32_t INF = 2147483647;
inline constexpr int BoardWidth = 9;
inline constexpr int BoardHeight = 10;
inline constexpr int BoardCells = 90;

static_assert(TopKing == 1 && BottomSoldier == 14, "piece codes run 1..14");
static_assert(Top == 1 && Bottom == 0, "side flag 1 means Top");

struct Square {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  constexpr bool operator==(const Square&) const = default;
};

[[nodiscard]] constexpr bool onBoard(int x, int y) { return x >= 1 && x <= 9 && y >= 1 && y <= 10; }
[[nodiscard]] constexpr bool onBoard(Square s) { return onBoard(s.X, s.Y); }
[[nodiscard]] constexpr int cellIndex(int x, int y) { return (y - 1) * 9 + (x - 1); }
[[nodiscard]] constexpr int cellIndex(Square s) { return cellIndex(s.X, s.Y); }
[[nodiscard]] constexpr Square squareOfIndex(int index) { return {index % 9 + 1, index / 9 + 1}; }

// The kind of a code, read from its low byte as a signed value (0 for empty).
[[nodiscard]] constexpr PieceKind kindOf(PieceCode code) {
  const auto low = static_cast<std::int8_t>(code & 0xFF);
  return static_cast<PieceKind>(low >= 8 ? low - 7 : low);
}

// Top for codes whose low byte is at most 7, which includes the empty cell:
// callers that care test for emptiness first.
[[nodiscard]] constexpr Side sideOf(PieceCode code) {
  return static_cast<std::int8_t>(code & 0xFF) <= 7 ? Top : Bottom;
}

[[nodiscard]] constexpr bool isPieceCode(PieceCode code) { return code >= 1 && code <= 14; }

// A board is 90 cells, row by row from the top; it is a value, copied whole.
struct Board {
  std::array<PieceCode, BoardCells> cells{};

  [[nodiscard]] constexpr PieceCode at(int x, int y) const { return cells[cellIndex(x, y)]; }
  [[nodiscard]] constexpr PieceCode& at(int x, int y) { return cells[cellIndex(x, y)]; }
  [[nodiscard]] constexpr PieceCode at(Square s) const { return cells[cellIndex(s)]; }
  [[nodiscard]] constexpr PieceCode& at(Square s) { return cells[cellIndex(s)]; }
  constexpr bool operator==(const Board&) const = default;
};

static_assert(sizeof(Board) == 90 * sizeof(PieceCode));

// The move record: six 32-bit fields in this order. The captured piece is not
// part of it; whoever makes a move keeps the old target cell for unmaking.
struct Move {
  std::int32_t piece = 0;
  std::int32_t fromX = 0;
  std::int32_t fromY = 0;
  std::int32_t toX = 0;
  std::int32_t toY = 0;
  std::int32_t score = 0;

  [[nodiscard]] constexpr Square from() const { return {fromX, fromY}; }
  [[nodiscard]] constexpr Square to() const { return {toX, toY}; }
  constexpr bool operator==(const Move&) const = default;
};

static_assert(sizeof(Move) == 6 * sizeof(std::int32_t));

[[nodiscard]] constexpr Move makeMove(PieceCode piece, Square from, Square to, std::int32_t score) {
  return {piece, from.X, from.Y, to.X, to.Y, score};
}

[[nodiscard]] constexpr Move reverseMove(const Move& m) { return {m.piece, m.toX, m.toY, m.fromX, m.fromY, m.score}; }

// Make and unmake in place; make returns the captured code for unmaking.
constexpr PieceCode applyMove(Board& b, const Move& m) {
  PieceCode& target = b.at(m.toX, m.toY);
  const PieceCode captured = target;
  b.at(m.fromX, m.fromY) = 0;
  target = m.piece;
  return captured;
}

constexpr void undoMove(Board& b, const Move& m, PieceCode captured) {
  b.at(m.fromX, m.fromY) = b.at(m.toX, m.toY);
  b.at(m.toX, m.toY) = captured;
}

inline constexpr Board InitialBoard = {{
    2,  3,  6,  5,  1,  5,  6,  3,  2,   //
    0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    0,  4,  0,  0,  0,  0,  0,  4,  0,   //
    7,  0,  7,  0,  7,  0,  7,  0,  7,   //
    0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    14, 0,  14, 0,  14, 0,  14, 0,  14,  //
    0,  11, 0,  0,  0,  0,  0,  11, 0,   //
    0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    9,  10, 13, 12, 8,  12, 13, 10, 9,   //
}};

}  // namespace tavoli
