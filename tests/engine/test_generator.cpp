#include <gtest/gtest.h>

#include <string>

#include "board/cmgenerator.h"
#include "boards.h"

namespace tavoli {
namespace {

using testing::boardWith;

std::string movesText(const Board& b, Side side) {
  CMgenerator gen;
  MoveList list{};
  const int n = gen.generateMoves(list, b, side);
  std::string text;
  for (int i = 1; i <= n; ++i) {
    const Move& m = list[i];
    if (!text.empty()) text += ' ';
    text += std::to_string(m.piece) + ":" + std::to_string(m.fromX) + std::to_string(m.fromY) + "-" +
            std::to_string(m.toX) + std::to_string(m.toY);
  }
  return text;
}

TEST(Generator, OpeningOrderForTop) {
  CMgenerator gen;
  MoveList list{};
  ASSERT_EQ(gen.generateMoves(list, InitialBoard, Top), 44);
  EXPECT_EQ(list[1], makeMove(TopTank, {1, 1}, {1, 2}, 0));
  EXPECT_EQ(list[2], makeMove(TopTank, {1, 1}, {1, 3}, 0));
  EXPECT_EQ(gen.count, 45);
  // Kinds come out Tanks, Cannons, Horses, Soldiers, Elephants, Guards, King.
  const PieceKind order[] = {Tank, Cannon, Horse, Soldier, Elephant, Guard, King};
  int k = 0;
  for (int i = 1; i <= 44; ++i) {
    while (k < 7 && kindOf(list[i].piece) != order[k]) ++k;
    ASSERT_LT(k, 7) << "move " << i << " out of kind order";
  }
  EXPECT_EQ(list[44].piece, TopKing);
  EXPECT_EQ(gen.generateMoves(list, InitialBoard, Bottom), 44);
}

TEST(Generator, ScoreFieldIsLeftAlone) {
  CMgenerator gen;
  MoveList list{};
  for (auto& m : list) m.score = 77;
  gen.generateMoves(list, InitialBoard, Bottom);
  EXPECT_EQ(list[1].score, 77);
  EXPECT_EQ(gen.generateAtDepth(3, InitialBoard, Bottom), 44);
  EXPECT_EQ(gen.listAt(3)[1].piece, BottomTank);
}

TEST(Generator, PieceOrdersAndRules) {
  struct Case {
    const char* name;
    Board board;
    Side side;
    const char* moves;
  };
  const Case cases[] = {
      {"tank rays up, down, left, right", boardWith({{TopTank, 2, 2}, {BottomSoldier, 2, 4}, {TopSoldier, 3, 2}}), Top,
       "2:22-21 2:22-23 2:22-24 2:22-12 7:32-33"},
      {"cannon jumps one screen of either colour",
       boardWith({{TopCannon, 1, 1}, {TopSoldier, 1, 3}, {BottomSoldier, 1, 7}, {BottomTank, 2, 1}, {TopHorse, 5, 1}}),
       Top, "4:11-12 4:11-17 3:51-43 3:51-63 3:51-32 3:51-72 7:13-14"},
      {"horse legs block", boardWith({{BottomHorse, 5, 5}, {TopSoldier, 5, 4}, {BottomSoldier, 4, 5}}), Bottom,
       "10:55-47 10:55-67 10:55-74 10:55-76 14:45-44 14:45-35"},
      {"top soldier before and after the river",
       boardWith({{TopSoldier, 5, 5}, {TopSoldier, 1, 6}, {TopSoldier, 9, 10}}), Top,
       "7:55-56 7:16-17 7:16-26 7:910-810"},
      {"elephant keeps to its half", boardWith({{TopElephant, 3, 5}, {TopSoldier, 2, 4}}), Top, "7:24-25 6:35-53"},
      {"guards", boardWith({{TopGuard, 4, 1}, {BottomGuard, 5, 9}, {BottomGuard, 6, 10}}), Bottom,
       "12:59-410 12:59-48 12:59-68"},
      {"facing King capture before palace steps", boardWith({{TopKing, 5, 1}, {BottomKing, 5, 10}}), Top,
       "1:51-510 1:51-41 1:51-61 1:51-52"},
      {"no facing when blocked", boardWith({{TopKing, 4, 2}, {BottomKing, 4, 9}, {TopSoldier, 4, 6}}), Bottom,
       "8:49-59 8:49-48 8:49-410"},
      {"no King, no King moves", boardWith({{BottomKing, 5, 10}}), Top, ""},
      {"missing enemy King: no facing", boardWith({{TopKing, 5, 1}}), Top, "1:51-41 1:51-61 1:51-52"},
      {"no pieces", Board{}, Bottom, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(movesText(c.board, c.side), c.moves) << c.name;
}

TEST(Generator, CorruptBoardsDoNotOverflowTheList) {
  Board b{};
  for (int x = 1; x <= 9; ++x) b.at(x, 5) = TopTank;  // nine Tanks
  for (int x = 1; x <= 9; ++x) b.at(x, 6) = TopCannon;
  b.at(1, 1) = 99;  // codes above 14 are ignored
  CMgenerator gen;
  MoveList list{};
  EXPECT_LE(gen.generateMoves(list, b, Top), MaxMoves);
}

}  // namespace
}  // namespace tavoli
