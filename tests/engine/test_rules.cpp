#include <gtest/gtest.h>

#include "board/chessman.h"
#include "board/cmgenerator.h"
#include "board/kings.h"
#include "boards.h"
#include "positions.h"

namespace tavoli {
namespace {

using testing::boardWith;

bool valid(const Board& b, Square from, Square to) { return ChessMan::isValidMove(from, to, b); }

TEST(Rules, CountBetween) {
  const Board b = boardWith({{TopSoldier, 1, 5}, {TopSoldier, 3, 1}});
  EXPECT_EQ(ChessMan::countBetween({1, 1}, {1, 2}, b), 0);
  EXPECT_EQ(ChessMan::countBetween({1, 1}, {2, 2}, b), -1);
  EXPECT_EQ(ChessMan::countBetween({4, 4}, {4, 4}, b), -1);
  EXPECT_EQ(ChessMan::countBetween({1, 10}, {1, 1}, b), 1);
  EXPECT_EQ(ChessMan::countBetween({9, 1}, {1, 1}, b), 1);
  EXPECT_EQ(ChessMan::countBetween({1, 1}, {1, 5}, b), 0);  // endpoints do not count
}

TEST(Rules, CannonNeedsExactlyOneScreenToCapture) {
  Board b = boardWith({{TopCannon, 2, 3}, {BottomSoldier, 2, 5}, {BottomHorse, 2, 8}});
  EXPECT_TRUE(valid(b, {2, 3}, {2, 8}));
  EXPECT_FALSE(valid(b, {2, 3}, {2, 5}));  // adjacent-free target without a screen
  EXPECT_FALSE(valid(b, {2, 3}, {2, 6}));  // cannot slide past the screen
  b.at(2, 5) = TopSoldier;                 // an own screen serves as well
  EXPECT_TRUE(valid(b, {2, 3}, {2, 8}));
  b.at(2, 5) = 0;
  EXPECT_FALSE(valid(b, {2, 3}, {2, 8}));
  for (int y = 4; y <= 7; ++y) EXPECT_TRUE(valid(b, {2, 3}, {2, y})) << y;
  b.at(2, 8) = TopHorse;  // the target must be an enemy
  b.at(2, 5) = BottomSoldier;
  EXPECT_FALSE(valid(b, {2, 3}, {2, 8}));
}

TEST(Rules, HorseLegsAndElephantEyes) {
  Board b = boardWith({{TopHorse, 2, 1}, {TopElephant, 3, 1}});
  EXPECT_TRUE(valid(b, {2, 1}, {3, 3}));
  EXPECT_FALSE(valid(b, {2, 1}, {4, 2}));  // (3, 1) holds the Elephant
  b.at(2, 2) = BottomSoldier;              // any piece on the leg blocks
  EXPECT_FALSE(valid(b, {2, 1}, {3, 3}));

  EXPECT_TRUE(valid(b, {3, 1}, {5, 3}));
  b.at(4, 2) = BottomTank;
  EXPECT_FALSE(valid(b, {3, 1}, {5, 3}));
  const Board river = boardWith({{TopElephant, 3, 5}});
  EXPECT_FALSE(valid(river, {3, 5}, {5, 7}));  // never across the river
  EXPECT_FALSE(valid(river, {3, 5}, {1, 7}));
  EXPECT_TRUE(valid(river, {3, 5}, {1, 3}));
}

TEST(Rules, SoldiersAdvanceAndTurnOnlyAcrossTheRiver) {
  const Board before = boardWith({{TopSoldier, 5, 5}});
  EXPECT_TRUE(valid(before, {5, 5}, {5, 6}));
  EXPECT_FALSE(valid(before, {5, 5}, {4, 5}));
  EXPECT_FALSE(valid(before, {5, 5}, {5, 4}));
  const Board after = boardWith({{TopSoldier, 5, 6}});
  EXPECT_TRUE(valid(after, {5, 6}, {4, 6}));
  EXPECT_TRUE(valid(after, {5, 6}, {6, 6}));
  EXPECT_FALSE(valid(after, {5, 6}, {5, 5}));
  const Board bottom = boardWith({{BottomSoldier, 3, 5}});
  EXPECT_TRUE(valid(bottom, {3, 5}, {2, 5}));
  EXPECT_FALSE(valid(bottom, {3, 5}, {3, 6}));
}

TEST(Rules, KingsFacingAndPalace) {
  Board b = boardWith({{TopKing, 5, 1}, {BottomKing, 5, 10}});
  EXPECT_TRUE(valid(b, {5, 1}, {5, 10}));
  EXPECT_TRUE(ChessMan::attacksKingSquare(TopKing, {5, 10}, Top, {5, 1}, b));
  auto capture = findKingCapture(b, Bottom);
  ASSERT_TRUE(capture);
  EXPECT_EQ(*capture, makeMove(TopKing, {5, 1}, {5, 10}, INF));
  EXPECT_FALSE(valid(b, {5, 1}, {5, 3}));  // facing needs the enemy King as target
  EXPECT_TRUE(valid(b, {5, 1}, {5, 2}));
  EXPECT_FALSE(valid(b, {5, 1}, {3, 1}));

  b.at(5, 6) = TopSoldier;
  EXPECT_FALSE(valid(b, {5, 1}, {5, 10}));
  EXPECT_FALSE(ChessMan::attacksKingSquare(TopKing, {5, 10}, Top, {5, 1}, b));
  EXPECT_FALSE(findKingCapture(b, Bottom));
}

TEST(Rules, GuardsStayInThePalace) {
  const Board b = boardWith({{TopGuard, 4, 1}, {BottomGuard, 5, 9}});
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 9; ++x) {
      EXPECT_EQ(valid(b, {4, 1}, {x, y}), x == 5 && y == 2) << x << "," << y;
    }
  }
  EXPECT_TRUE(valid(b, {5, 9}, {6, 8}));
  EXPECT_FALSE(valid(b, {5, 9}, {5, 8}));
}

TEST(Rules, Placement) {
  struct Case {
    PieceCode code;
    Square square;
    bool ok;
  };
  const Case cases[] = {
      {TopSoldier, {2, 4}, false},  {TopSoldier, {2, 6}, true}, {BottomSoldier, {2, 7}, false},
      {TopKing, {5, 4}, false},     {TopKing, {6, 3}, true},    {BottomElephant, {5, 8}, true},
      {TopElephant, {5, 8}, false}, {0, {1, 1}, true},          {15, {1, 1}, false},
      {TopTank, {0, 1}, false},     {TopTank, {9, 11}, false},  {-1, {1, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChessMan::isValidPlacement(c.code, c.square), c.ok) << c.code << " " << c.square.X << "," << c.square.Y;
  }
}

TEST(Rules, FindKingUsesPalaceOrder) {
  const Board b = boardWith({{TopKing, 5, 2}, {TopKing, 4, 1}, {BottomKing, 6, 8}});
  EXPECT_EQ(findKing(b, Top), (Square{4, 1}));
  EXPECT_EQ(findKing(b, Bottom), (Square{6, 8}));
  EXPECT_FALSE(findKing(boardWith({{TopKing, 5, 4}}), Top));  // outside the palace: not found
  EXPECT_FALSE(kingsPresent(InitialBoard));
  EXPECT_EQ(kingsPresent(boardWith({{BottomKing, 5, 10}})), Top);
  EXPECT_EQ(kingsPresent(boardWith({{TopKing, 5, 1}})), Bottom);
  EXPECT_EQ(kingsPresent(Board{}), Top);
}

TEST(Rules, GivesCheckNeedsAPieceAndAnEnemyKing) {
  const Board b = boardWith({{TopKing, 4, 1}, {BottomKing, 5, 10}, {TopHorse, 4, 8}, {TopCannon, 5, 2}});
  EXPECT_TRUE(ChessMan::givesCheck(b, {4, 8}));   // Horse, leg (4, 9) empty
  EXPECT_FALSE(ChessMan::givesCheck(b, {5, 2}));  // Cannon without a screen
  EXPECT_FALSE(ChessMan::givesCheck(b, {1, 1}));  // empty square
  const ChessMan horse(TopHorse, {4, 8}, {2, 1});
  EXPECT_TRUE(horse.givesCheck(b));
  EXPECT_FALSE(ChessMan::givesCheck(boardWith({{TopTank, 5, 5}}), {5, 5}));  // no enemy King
}

TEST(Rules, ValidMoveSetsOccupiedFlagEvenWhenRefused) {
  bool occupied = false;
  EXPECT_FALSE(ChessMan::isValidMove({1, 1}, {1, 4}, InitialBoard, occupied));  // own Soldier
  EXPECT_TRUE(occupied);
  EXPECT_FALSE(ChessMan::isValidMove({1, 2}, {1, 3}, InitialBoard, occupied));  // empty source
  EXPECT_FALSE(ChessMan::isValidMove({1, 1}, {1, 1}, InitialBoard, occupied));  // null move
}

// Over many positions: the generator lists exactly the (from, to) pairs that
// isValidMove accepts, and the fast attack test agrees with findKingCapture.
TEST(Rules, GeneratorAndAttackTestAgreeWithTheRules) {
  CMgenerator gen;
  MoveList list{};
  for (const auto& pos : testing::randomPositions(300, 80, 7)) {
    for (Side side : {Top, Bottom}) {
      bool listed[90][90] = {};
      const int n = gen.generateMoves(list, pos.board, side);
      for (int i = 1; i <= n; ++i) listed[cellIndex(list[i].from())][cellIndex(list[i].to())] = true;
      for (int f = 0; f < 90; ++f) {
        const PieceCode piece = pos.board.cells[f];
        if (piece == 0 || sideOf(piece) != side) continue;
        for (int t = 0; t < 90; ++t) {
          ASSERT_EQ(listed[f][t], ChessMan::isValidMove(squareOfIndex(f), squareOfIndex(t), pos.board))
              << "piece " << piece << " from " << f << " to " << t;
        }
      }
      // After every pseudo-legal move, including those that expose the King.
      for (int i = 1; i <= n; ++i) {
        Board after = pos.board;
        applyMove(after, list[i]);
        const auto king = findKing(after, side);
        if (king) {
          ASSERT_EQ(kingAttacked(after, *king, side), findKingCapture(after, side).has_value());
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavoli
