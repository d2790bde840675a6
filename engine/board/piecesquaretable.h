#pragma once
// Material-and-position worth of every kind on every square, from Top's point
// of view. Its zero entries double as the placement rule: they are exactly the
// squares a kind can never stand on.

#include "board/types.h"

namespace tavoli {

// [kind 1..7][row 1..10][half-column 1..5, 5 = central file]; index 0 unused.
using PieceSquareTable = std::array<std::array<std::array<std::int32_t, 6>, 11>, 8>;

inline constexpr PieceSquareTable pieceSquareTable = {{
    {},
    // King
    {{{}, {0, 0, 0, 0, 9999, 9999}, {0, 0, 0, 0, 9979, 9979}, {0, 0, 0, 0, 9959, 9959}, {}, {}, {}, {}, {}, {}, {}}},
    // Tank
    {{{},
      {0, 1500, 1500, 1500, 1500, 1500},
      {0, 1500, 1500, 1500, 1550, 1500},
      {0, 1500, 1500, 1500, 1500, 1500},
      {0, 1500, 1500, 1500, 1500, 1500},
      {0, 1525, 1550, 1550, 1550, 1550},
      {0, 1525, 1550, 1550, 1550, 1550},
      {0, 1500, 1550, 1600, 1500, 1500},
      {0, 1500, 1500, 1500, 1500, 1500},
      {0, 1500, 1600, 1500, 1500, 1500},
      {0, 1500, 1500, 1500, 1500, 1500}}},
    // Horse
    {{{},
      {0, 520, 520, 540, 570, 540},
      {0, 520, 540, 560, 570, 435},
      {0, 520, 560, 580, 590, 560},
      {0, 560, 580, 620, 590, 620},
      {0, 540, 620, 650, 660, 670},
      {0, 540, 640, 630, 670, 680},
      {0, 570, 720, 630, 710, 640},
      {0, 560, 620, 630, 700, 630},
      {0, 540, 600, 720, 610, 580},
      {0, 540, 540, 540, 600, 540}}},
    // Cannon
    {{{},
      {0, 650, 650, 650, 650, 640},
      {0, 650, 650, 650, 650, 670},
      {0, 650, 650, 675, 650, 716},
      {0, 650, 650, 650, 650, 690},
      {0, 600, 650, 600, 650, 670},
      {0, 650, 650, 650, 650, 650},
      {0, 650, 650, 650, 650, 650},
      {0, 650, 650, 650, 650, 630},
      {0, 650, 650, 650, 650, 630},
      {0, 670, 660, 650, 650, 630}}},
    // Guard
    {{{}, {0, 0, 0, 0, 250, 0}, {0, 0, 0, 0, 0, 260}, {0, 0, 0, 0, 240, 0}, {}, {}, {}, {}, {}, {}, {}}},
    // Elephant
    {{{}, {0, 0, 0, 250, 0, 0}, {}, {0, 245, 0, 0, 0, 260}, {}, {0, 0, 0, 240, 0, 0}, {}, {}, {}, {}, {}}},
    // Soldier
    {{{},
      {},
      {},
      {},
      {0, 90, 0, 100, 0, 160},
      {0, 100, 0, 125, 0, 170},
      {0, 200, 205, 215, 215, 220},
      {0, 210, 220, 240, 240, 240},
      {0, 215, 220, 240, 250, 250},
      {0, 210, 225, 230, 235, 235},
      {0, 60, 80, 120, 115, 115}}},
}};

// The table entry of a code on a square: columns mirror about the central
// file, and Bottom reads the table upside down. Codes outside 1..14 are 0.
[[nodiscard]] constexpr std::int32_t tableValue(PieceCode code, int x, int y) {
  if (!isPieceCode(code)) return 0;
  const int j = x <= 5 ? x : 10 - x;
  const int i = sideOf(code) == Top ? y : 11 - y;
  return pieceSquareTable[kindOf(code)][i][j];
}

static_assert(tableValue(BottomKing, 5, 10) == 9999);
static_assert(tableValue(BottomKing, 4, 8) == 9959);
static_assert(tableValue(TopTank, 6, 2) == tableValue(TopTank, 4, 2));

}  // namespace tavoli
