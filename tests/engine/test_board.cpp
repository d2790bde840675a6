#include <gtest/gtest.h>

#include "board/piecesquaretable.h"
#include "board/types.h"

namespace tavoli {

TEST(Board, KindAndSideOfCodes) {
  EXPECT_EQ(kindOf(0), NoKind);
  EXPECT_EQ(kindOf(8), King);
  EXPECT_EQ(kindOf(14), Soldier);
  EXPECT_EQ(kindOf(7), Soldier);
  EXPECT_EQ(sideOf(0), Top);  // empty counts as Top: callers test emptiness first
  EXPECT_EQ(sideOf(7), Top);
  EXPECT_EQ(sideOf(8), Bottom);
  // Only the low byte counts.
  EXPECT_EQ(kindOf(256 + 9), Tank);
  EXPECT_EQ(sideOf(256 + 3), Top);
}

TEST(Board, TableMirrorsColumnsAndTurnsRowsForBottom) {
  EXPECT_EQ(tableValue(BottomKing, 5, 10), 9999);
  EXPECT_EQ(tableValue(BottomKing, 4, 8), 9959);
  for (int y = 1; y <= 10; ++y) {
    for (PieceCode c = 1; c <= 14; ++c) {
      EXPECT_EQ(tableValue(c, 6, y), tableValue(c, 4, y));
      EXPECT_EQ(tableValue(c, 9, y), tableValue(c, 1, y));
      EXPECT_EQ(tableValue(c + (c <= 7 ? 7 : -7), 3, 11 - y), tableValue(c, 3, y));
    }
  }
  EXPECT_EQ(tableValue(0, 5, 5), 0);
  EXPECT_EQ(tableValue(15, 5, 5), 0);
}

TEST(Board, InitialBoardHoldsSixteenPiecesASide) {
  int top = 0, bottom = 0;
  for (const PieceCode c : InitialBoard.cells) {
    if (c == 0) continue;
    (sideOf(c) == Top ? top : bottom)++;
  }
  EXPECT_EQ(top, 16);
  EXPECT_EQ(bottom, 16);
  Board copy = InitialBoard;
  EXPECT_EQ(copy, InitialBoard);
  copy.at(5, 5) = TopSoldier;
  EXPECT_NE(copy, InitialBoard);
  EXPECT_EQ(InitialBoard.at(5, 1), TopKing);
  EXPECT_EQ(InitialBoard.at(2, 8), BottomCannon);
}

TEST(Board, MoveRecordsAndMakeUnmake) {
  const Move m = makeMove(TopHorse, {2, 1}, {3, 3}, 17);
  EXPECT_EQ(m, (Move{3, 2, 1, 3, 3, 17}));
  EXPECT_EQ(reverseMove(m), (Move{3, 3, 3, 2, 1, 17}));
  EXPECT_EQ(reverseMove(reverseMove(m)), m);

  Board b = InitialBoard;
  const Move capture = makeMove(BottomCannon, {2, 8}, {2, 1}, 0);
  const PieceCode captured = applyMove(b, capture);
  EXPECT_EQ(captured, TopHorse);
  EXPECT_EQ(b.at(2, 1), BottomCannon);
  EXPECT_EQ(b.at(2, 8), 0);
  undoMove(b, capture, captured);
  EXPECT_EQ(b, InitialBoard);
}

}  // namespace tavoli
