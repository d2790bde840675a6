/*
 * Checks the evaluation behind varuvoEval, on piece census, piece values, reach squares and full
 * scores, by pitting it against LiteralEval, a slow restatement built on the same ChessEvaluation
 * helpers. randomPositions supplies boards from seeded random games; swappedAndFlipped and
 * mirrored build the symmetric boards that the last tests compare. Each check makes a fresh
 * evaluator or reuses one, and calls countMaterial before pieceValue, because piece values depend
 * on the census that call leaves behind.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "board/chessman.h"
#include "board/cmgenerator.h"
#include "board/kings.h"
#include "board/types.h"
#include "boards.h"
#include "eval/chessevaluation.h"
#include "eval/varuvoeval.h"
#include "search/random.h"

namespace tavoli {
namespace {

using testing::Placed;

Board boardOf(std::initializer_list<Placed> pieces) { return testing::boardWith(pieces); }

// The evaluation written the slow way, step by step as the rules read, on the
// base class's building blocks. The fast varuvoEval must agree with it on
// every position. Its mobility weights are its own copy, so that a wrong
// production table cannot hide behind a shared constant.
class LiteralEval : public ChessEvaluation {
 public:
  // By PieceKind: King 2, Tank 8, Horse 20, Cannon 7, Guard 0, Elephant 2, Soldier 18.
  static constexpr std::int32_t weight[8] = {0, 2, 8, 20, 7, 0, 2, 18};

  // Works in three passes over the board. The first fills per-cell bonus, attacker, defender and
  // mobility tallies from each piece's reach. The second adds value, weighted mobility and safety
  // terms. The third sums the bonuses by side. The score is Top's total minus Bottom's.
  std::int32_t evaluate(const Board& board, Side side) override {
    // Indexed by cellIndex, so each cell keeps its own attacker and defender counts, however many
    // pieces reach it.
    std::array<std::int32_t, 90> bonus{}, defenders{}, attackers{}, mobility{};
    std::int32_t topTotal = 0, bottomTotal = 0;
    // Runs before anything else, so the census is in place for pieceValue and is left behind even
    // when the scan below returns early.
    countMaterial(board);
    for (int Y = 1; Y <= 10; ++Y) {
      for (int X = 1; X <= 9; ++X) {
        const PieceCode p = board.at(X, Y);
        if (p == 0) continue;
        const int here = cellIndex(X, Y);
        // Cannon threats on the enemy King. n is the number of pieces standing between the Cannon
        // and that King.
        if (p == TopCannon || p == BottomCannon) {
          const auto K = findKing(board, sideOf(p) ^ 1);
          if (K) {
            const int n = ChessMan::countBetween({X, Y}, *K, board);
            // Two pieces in between give 140 on the central file (X == 5) and 80 elsewhere.
            if (n == 2) {
              bonus[here] += X == 5 ? 140 : 80;
            } else if (n == 0) {
              if (X != 5) {
                // An open line off the centre scores 240 when the centre file of the King's row is
                // taken, or else 80. For example, a Cannon on (1, 9) against a King on (4, 9) with
                // a piece on (5, 9) gets 240.
                bonus[here] += board.at(5, K->Y) != 0 ? 240 : 80;
              } else {
                // On the centre file the base 80 is raised by 80 for each taken flank square
                // beside the King's row, so the total is 80, 160 or 240.
                if (board.at(4, K->Y) != 0) bonus[here] += 80;
                if (board.at(6, K->Y) != 0) bonus[here] += 80;
                bonus[here] += 80;
              }
            }
          }
        }
        // The reach list starts at index 1 and end is one past its last square, so a piece that
        // reaches nothing skips the loop.
        const int end = collectReach(board, {X, Y});
        for (int k = 1; k < end; ++k) {
          const Square s = reachSquares[k];
          const PieceCode t = board.at(s);
          // An enemy square counts once as attacked and once as the attacker's mobility.
          if (t != 0 && !ChessMan::sameSide(t, p)) {
            attackers[cellIndex(s)] += 1;
            mobility[here] += 1;
            // The score is decided as soon as the scan meets the enemy King of the side to move
            // inside some piece's reach. The fixed ±30000 ignores every other term.
            if (side == 1 && t == 8) return 30000;
            if (side == 0 && t == 1) return -30000;
            const std::int32_t d = pieceValue(t, s.X, s.Y) - pieceValue(p, X, Y);
            // Attacking something dearer pays more. A Tank at 1500 hitting a Horse at 570 gets 50
            // + (570 - 1500) / 64 = 50 - 14, since the division truncates toward zero.
            bonus[here] += 50 + d / 64;
          } else if (t != 0) {
            // Every friendly square reached counts as defended. The extra bonus after this only
            // goes to a piece that reaches a twin of its own code.
            defenders[cellIndex(s)] += 1;
            if (t != p) continue;
            switch (p) {
              case TopHorse:
              case BottomHorse: {
                bool legsEmpty = false;
                // Tells a Horse jump of one row and two files apart from one of two rows and one
                // file. In each case both squares that could block either Horse must be empty for
                // the 75.
                if (s.Y - Y == 1 || Y - s.Y == 1) {
                  legsEmpty = board.at((X + s.X) / 2, Y) == 0 && board.at((X + s.X) / 2, s.Y) == 0;
                } else {
                  legsEmpty = board.at(X, (Y + s.Y) / 2) == 0 && board.at(s.X, (Y + s.Y) / 2) == 0;
                }
                bonus[here] += legsEmpty ? 75 : 10;
                break;
              }
              case TopCannon:
              case BottomCannon:
              case TopGuard:
              case BottomGuard:
                bonus[here] += 20;
                break;
              case TopElephant:
              case BottomElephant:
                // The midpoint of the Elephant's jump must be empty for 30. Otherwise the pair
                // gets 10.
                bonus[here] += board.at((X + s.X) / 2, (Y + s.Y) / 2) == 0 ? 30 : 10;
                break;
              case TopSoldier:
              case BottomSoldier:
                // Soldiers side by side on one row earn 200. A Soldier reached straight ahead
                // earns nothing.
                if (s.Y == Y) bonus[here] += 200;
                break;
              default:
                break;
            }
          } else {
            // An empty reached square adds mobility only.
            mobility[here] += 1;
          }
        }
      }
    }
    // Values and safety go in a second pass because the attacker and defender counts of a cell are
    // complete only after every piece has been scanned.
    for (int Y = 1; Y <= 10; ++Y) {
      for (int X = 1; X <= 9; ++X) {
        const PieceCode p = board.at(X, Y);
        if (p == 0) continue;
        const int here = cellIndex(X, Y);
        const std::int32_t v = pieceValue(p, X, Y);
        bonus[here] += weight[kindOf(p)] * mobility[here];
        bonus[here] += v;
        // w is a sixteenth of the value, truncated. A Horse worth 570 has w = 35.
        const std::int32_t w = v / 16;
        // An unattacked piece gains 10 if defended. An attacked piece of the side to move loses w
        // if defended or 2w if not, and a King loses a flat 20. An attacked piece of the other
        // side loses w or 8w.
        if (attackers[here] == 0) {
          if (defenders[here] > 0) bonus[here] += 10;
        } else if (sideOf(p) == side) {
          if (p == TopKing || p == BottomKing) {
            bonus[here] -= 20;
          } else {
            bonus[here] -= defenders[here] > 0 ? w : 2 * w;
          }
        } else {
          bonus[here] -= defenders[here] > 0 ? w : 8 * w;
        }
      }
    }
    // Sums over board.cells by raw index. This relies on cellIndex naming the same cell as
    // cells[c].
    for (int c = 0; c < 90; ++c) {
      const PieceCode p = board.cells[c];
      if (p == 0) continue;
      if (sideOf(p) == Top) {
        topTotal += bonus[c];
      } else {
        bottomTotal += bonus[c];
      }
    }
    return topTotal - bottomTotal;
  }
};

// A board after a move, paired with the side to move next.
struct Position2 {
  Board board;
  Side side;
};

// Positions met in random games from the opening: mostly legal moves (the
// mover's King stays safe), now and then any pseudo-legal one, so that some
// positions leave a King en prise. A game stops before a King is taken.
std::vector<Position2> randomPositions(std::uint32_t seed, int games, int plies) {
  // Seeding here makes each call with the same arguments produce the same positions.
  setRandomSeed(seed);
  auto gen = std::make_unique<CMgenerator>();
  MoveList list{};
  std::vector<Position2> out;
  for (int g = 0; g < games; ++g) {
    Board b = InitialBoard;
    // Games alternate who moves first, so both sides start some games.
    Side side = g % 2 == 0 ? Bottom : Top;
    for (int ply = 0; ply < plies; ++ply) {
      const int n = gen->generateMoves(list, b, side);
      if (n == 0) break;
      std::array<int, MaxMoves> legal{};
      int legalCount = 0;
      // The move list is indexed from 1. Each move is tried on the board and undone, and it is
      // kept as legal only if the mover still has a King that is not attacked.
      for (int i = 1; i <= n; ++i) {
        const PieceCode captured = applyMove(b, list[i]);
        const auto king = findKing(b, side);
        if (king && !kingAttacked(b, *king, side)) legal[legalCount++] = i;
        undoMove(b, list[i], captured);
      }
      // Roughly one move in ten, and every time no legal move exists, the pick is drawn from all n
      // pseudo-legal moves.
      const bool anyMove = legalCount == 0 || randomBelow(10) == 0;
      const int pick = anyMove ? 1 + static_cast<int>(randomBelow(static_cast<std::uint32_t>(n)))
                               : legal[randomBelow(static_cast<std::uint32_t>(legalCount))];
      const Move& m = list[pick];
      const PieceCode target = b.at(m.toX, m.toY);
      // A move that would take a King ends the game before it is played, so no stored board lacks
      // a King.
      if (target == TopKing || target == BottomKing) break;
      (void)applyMove(b, m);
      side ^= 1;
      out.push_back({b, side});
    }
  }
  return out;
}

PieceCode otherSide(PieceCode code) {
  if (code == 0) return 0;
  // Codes 1 to 7 map to 8 to 14 and back, and an empty cell stays 0.
  return code <= 7 ? code + 7 : code - 7;
}

// Colours swapped and the board turned upside down.
Board swappedAndFlipped(const Board& b) {
  Board out{};
  for (int y = 1; y <= 10; ++y)
    for (int x = 1; x <= 9; ++x) out.at(x, 11 - y) = otherSide(b.at(x, y));
  return out;
}

Board mirrored(const Board& b) {
  Board out{};
  for (int y = 1; y <= 10; ++y)
    for (int x = 1; x <= 9; ++x) out.at(10 - x, y) = b.at(x, y);
  return out;
}

// ---------------------------------------------------------------- material

TEST(CountMaterial, InitialBoard) {
  varuvoEval e;
  e.countMaterial(InitialBoard);
  EXPECT_EQ(e.totalPieces, 32);
  EXPECT_EQ(e.bottomPieces, 16);
  EXPECT_EQ(e.topMajors, 6);
  EXPECT_EQ(e.bottomMajors, 6);
  EXPECT_EQ(e.majorPieces, 12);
  EXPECT_EQ(e.GamePhase, 0);
  // Indexed by piece code, with index 0 for empty. Each side has two of most kinds, five Soldiers
  // and one King.
  const std::array<std::int32_t, 15> counts = {0, 1, 2, 2, 2, 2, 2, 5, 1, 2, 2, 2, 2, 2, 5};
  EXPECT_EQ(e.pieceCount, counts);
}

TEST(CountMaterial, Phases) {
  struct Case {
    std::initializer_list<Square> removed;
    std::initializer_list<Placed> added;
    int total;
    int majors;
    int phase;
  };
  // Each case removes Initial-board pieces, and maybe adds some. The first takes the four corner
  // Tanks, giving 32 - 4 = 28 pieces and 12 - 4 = 8 majors. The third removes six majors and adds
  // a Soldier, giving 27 pieces and 6 majors.
  const Case cases[] = {
      // 28 pieces: still the opening, whatever the majors.
      {{{1, 1}, {9, 1}, {1, 10}, {9, 10}}, {}, 28, 8, 0},
      // 27 pieces with 7 majors: middle game.
      {{{1, 1}, {9, 1}, {2, 1}, {8, 1}, {2, 3}}, {}, 27, 7, 1},
      // 27 pieces with 6 majors (one Soldier too many): endgame.
      {{{1, 1}, {9, 1}, {2, 1}, {8, 1}, {2, 3}, {8, 3}}, {{TopSoldier, 5, 6}}, 27, 6, 2},
      // 26 pieces with 6 majors: endgame.
      {{{1, 1}, {9, 1}, {2, 1}, {8, 1}, {2, 3}, {8, 3}}, {}, 26, 6, 2},
  };
  for (const Case& c : cases) {
    Board b = InitialBoard;
    for (const Square& s : c.removed) b.at(s) = 0;
    for (const Placed& p : c.added) b.at(p.x, p.y) = p.code;
    varuvoEval e;
    e.countMaterial(b);
    EXPECT_EQ(e.totalPieces, c.total);
    EXPECT_EQ(e.majorPieces, c.majors);
    EXPECT_EQ(e.GamePhase, c.phase) << c.total << " pieces, " << c.majors << " majors";
  }
}

// evaluate must leave the same census as a plain countMaterial, even on boards where it returns a
// decided score early.
TEST(CountMaterial, EvaluateLeavesTheCensusOfItsBoard) {
  for (const Position2& pos : randomPositions(7, 4, 80)) {
    varuvoEval fast;
    (void)fast.evaluate(pos.board, pos.side);
    varuvoEval plain;
    plain.countMaterial(pos.board);
    EXPECT_EQ(fast.totalPieces, plain.totalPieces);
    EXPECT_EQ(fast.bottomPieces, plain.bottomPieces);
    EXPECT_EQ(fast.majorPieces, plain.majorPieces);
    EXPECT_EQ(fast.topMajors, plain.topMajors);
    EXPECT_EQ(fast.bottomMajors, plain.bottomMajors);
    EXPECT_EQ(fast.GamePhase, plain.GamePhase);
    EXPECT_EQ(fast.pieceCount, plain.pieceCount);
  }
}

// ---------------------------------------------------------------- pieceValue

TEST(PieceValue, Cases) {
  // Endgame board: few pieces, no majors but those listed.
  const Board endgame = boardOf({{TopKing, 5, 1}, {BottomKing, 5, 10}});
  // Boards that differ from the Initial board by one piece, so the census, and with it the Guard
  // and Elephant values, changes.
  Board oneBottomTank = InitialBoard;
  oneBottomTank.at(1, 10) = 0;
  Board oneTopCannon = InitialBoard;
  oneTopCannon.at(2, 3) = 0;
  struct Case {
    const char* what;
    const Board* board;
    PieceCode code;
    int x;
    int y;
    std::int32_t value;
  };
  const Case cases[] = {
      {"Top Guard, Bottom has one Tank", &oneBottomTank, TopGuard, 4, 1, 250},
      {"Top Guard, Bottom has two Tanks", &InitialBoard, TopGuard, 4, 1, 275},
      {"Top Soldier", &InitialBoard, TopSoldier, 5, 7, 240},
      {"Top Soldier in the endgame", &endgame, TopSoldier, 5, 7, 360},
      {"Bottom Guard on the centre, Top has two Tanks", &InitialBoard, BottomGuard, 5, 9, 285},
      {"Bottom Guard on the centre, Top has no Tank", &endgame, BottomGuard, 5, 9, 260},
      {"Bottom Elephant, Top has two Cannons", &InitialBoard, BottomElephant, 3, 10, 275},
      {"Bottom Elephant, Top has one Cannon", &oneTopCannon, BottomElephant, 3, 10, 250},
      {"Top Elephant, Bottom has two Cannons", &InitialBoard, TopElephant, 5, 3, 285},
      {"Cannon in the endgame", &endgame, BottomCannon, 5, 8, 716 - 50},
      {"Horse in the endgame", &endgame, TopHorse, 2, 7, 720 + 50},
      {"Bottom Soldier in the endgame, odd value", &endgame, BottomSoldier, 1, 3, 215 + 107},
      {"Soldier halving truncates", &endgame, TopSoldier, 4, 10, 115 + 57},
      {"Column 6 reads column 4", &InitialBoard, TopTank, 6, 2, 1550},
      {"King", &InitialBoard, BottomKing, 4, 8, 9959},
  };
  // A fresh evaluator is counted on the case's own board first, because pieceValue reads that
  // census.
  for (const Case& c : cases) {
    varuvoEval e;
    e.countMaterial(*c.board);
    EXPECT_EQ(e.pieceValue(c.code, c.x, c.y), c.value) << c.what;
  }
}

// ---------------------------------------------------------------- collectReach

std::vector<Square> reachOf(ChessEvaluation& e, const Board& b, Square s) {
  // Checks that the returned end agrees with reachCount, then drops the unused slot 0.
  const int end = e.collectReach(b, s);
  EXPECT_EQ(end, e.reachCount);
  return {e.reachSquares.begin() + 1, e.reachSquares.begin() + end};
}

TEST(CollectReach, Cases) {
  const Board kingsFacing = boardOf({{TopKing, 5, 1}, {BottomKing, 5, 10}});
  const Board kingsBlocked = boardOf({{TopKing, 5, 1}, {TopSoldier, 5, 6}, {BottomKing, 5, 10}});
  const Board soldiers = boardOf({{TopKing, 4, 1},
                                  {BottomKing, 6, 10},
                                  {TopSoldier, 5, 6},
                                  {TopSoldier, 5, 10},
                                  {TopSoldier, 1, 7},
                                  {BottomSoldier, 5, 7},
                                  {BottomSoldier, 9, 5},
                                  {TopGuard, 5, 2},
                                  {BottomElephant, 5, 8},
                                  {BottomGuard, 6, 8}});
  struct Case {
    const char* what;
    const Board* board;
    Square from;
    std::vector<Square> squares;
  };
  // Squares are compared as ordered vectors, so the order collectReach fills them in is part of
  // the contract. The first blocking piece is included, friend or foe. For a Cannon, the screen
  // itself is left out and the first piece beyond it is included.
  const Case cases[] = {
      {"Top Tank on (1, 1)", &InitialBoard, {1, 1}, {{1, 2}, {1, 3}, {1, 4}, {2, 1}}},
      {"Kings facing", &kingsFacing, {5, 1}, {{5, 2}, {4, 1}, {6, 1}, {5, 10}}},
      {"Bottom King facing", &kingsFacing, {5, 10}, {{5, 9}, {4, 10}, {6, 10}, {5, 1}}},
      {"Kings blocked", &kingsBlocked, {5, 1}, {{5, 2}, {4, 1}, {6, 1}}},
      {"Top Cannon on (2, 3)",
       &InitialBoard,
       {2, 3},
       {{2, 2}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 10}, {1, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
      {"Top Horse on (2, 1)", &InitialBoard, {2, 1}, {{3, 3}, {1, 3}}},
      {"Bottom Horse on (8, 10)", &InitialBoard, {8, 10}, {{7, 8}, {9, 8}}},
      {"Top Guard on a corner", &InitialBoard, {4, 1}, {{5, 2}}},
      {"Top Guard on the centre", &soldiers, {5, 2}, {{4, 1}, {4, 3}, {6, 1}, {6, 3}}},
      {"Bottom Guard on a corner", &soldiers, {6, 8}, {{5, 9}}},
      {"Top Elephant on (3, 1)", &InitialBoard, {3, 1}, {{5, 3}, {1, 3}}},
      {"Bottom Elephant on (5, 8)", &soldiers, {5, 8}, {{3, 6}, {7, 10}, {7, 6}, {3, 10}}},
      {"Top Soldier before the river", &InitialBoard, {1, 4}, {{1, 5}}},
      {"Top Soldier across the river", &soldiers, {5, 6}, {{5, 7}, {4, 6}, {6, 6}}},
      {"Top Soldier on the last row", &soldiers, {5, 10}, {{4, 10}, {6, 10}}},
      {"Top Soldier on the left edge", &soldiers, {1, 7}, {{1, 8}, {2, 7}}},
      {"Bottom Soldier before the river", &soldiers, {5, 7}, {{5, 6}}},
      {"Bottom Soldier on the right edge", &soldiers, {9, 5}, {{9, 4}, {8, 5}}},
      {"Empty square", &InitialBoard, {5, 5}, {}},
  };
  for (const Case& c : cases) {
    varuvoEval e;
    EXPECT_EQ(reachOf(e, *c.board, c.from), c.squares) << c.what;
  }
}

TEST(CollectReach, CodeAboveFourteenReachesNothing) {
  Board b = InitialBoard;
  b.at(5, 5) = 15;
  varuvoEval e;
  // An end of 1 means an empty reach list.
  EXPECT_EQ(e.collectReach(b, {5, 5}), 1);
}

// The squares a piece reaches that are empty or hold an enemy are exactly the
// squares it may move to.
TEST(CollectReach, AgreesWithTheMoveRules) {
  varuvoEval e;
  int checked = 0;
  for (const Position2& pos : randomPositions(11, 20, 120)) {
    for (int y = 1; y <= 10; ++y) {
      for (int x = 1; x <= 9; ++x) {
        const PieceCode p = pos.board.at(x, y);
        if (p == 0) continue;
        std::array<bool, 90> reached{};
        for (const Square& s : reachOf(e, pos.board, {x, y})) {
          ASSERT_TRUE(onBoard(s));
          // Own-side squares are dropped, because the move rules never allow landing on them.
          if (!ChessMan::sameSide(pos.board.at(s), p)) reached[cellIndex(s)] = true;
        }
        for (int c = 0; c < 90; ++c) {
          const Square to = squareOfIndex(c);
          // Must match over all 90 cells, so a square that is reached wrongly or missed both fail.
          ASSERT_EQ(reached[c], ChessMan::isValidMove({x, y}, to, pos.board))
              << "code " << p << " from (" << x << ", " << y << ") to (" << to.X << ", " << to.Y << ")";
        }
        ++checked;
      }
    }
  }
  // Makes sure the random games produced enough pieces for the comparison to mean something.
  EXPECT_GT(checked, 10000);
}

// ---------------------------------------------------------------- evaluate

TEST(Evaluate, InitialBoardIsLevel) {
  varuvoEval e;
  EXPECT_EQ(e.evaluate(InitialBoard, Top), 0);
  EXPECT_EQ(e.evaluate(InitialBoard, Bottom), 0);
}

TEST(Evaluate, DecidedAndNamedPositions) {
  const Board facing = boardOf({{TopKing, 5, 1}, {BottomKing, 5, 10}});
  const Board tank = boardOf({{TopKing, 4, 1}, {TopTank, 5, 5}, {BottomKing, 5, 10}});
  struct Case {
    const char* what;
    const Board* board;
    Side side;
    std::int32_t score;
  };
  const Case cases[] = {
      {"Kings facing, Top to move", &facing, Top, 30000},
      {"Kings facing, Bottom to move", &facing, Bottom, -30000},
      {"Tank on the King, Top to move", &tank, Top, 30000},
      // Top 10003 (King 9999 + 2 x 2 mobility) + 1868 (Tank 1550 + 8 x 17
      // mobility + 50 + (9999 - 1550) / 64), Bottom 9985 (9999 + 2 x 3 - 20).
      {"Tank on the King, Bottom to move", &tank, Bottom, 1886},
  };
  for (const Case& c : cases) {
    varuvoEval e;
    EXPECT_EQ(e.evaluate(*c.board, c.side), c.score) << c.what;
    LiteralEval literal;
    EXPECT_EQ(literal.evaluate(*c.board, c.side), c.score) << c.what;
  }
}

// The side to move changes only the safety terms; with one attacked Top
// Horse (endgame value 570, so w = 35) the difference between the two sides
// to move is the difference between its two penalties.
TEST(Evaluate, AttackedPiecePenalties) {
  const Board undefended = boardOf({{TopKing, 4, 1}, {BottomKing, 6, 10}, {TopHorse, 1, 3}, {BottomTank, 1, 7}});
  const Board defended =
      boardOf({{TopKing, 4, 1}, {BottomKing, 6, 10}, {TopHorse, 1, 3}, {BottomTank, 1, 7}, {TopTank, 1, 1}});
  varuvoEval e;
  // Undefended: 2w with Top to move, 8w with Bottom to move.
  EXPECT_EQ(e.evaluate(undefended, Top) - e.evaluate(undefended, Bottom), 6 * 35);
  // Defended: w either way.
  EXPECT_EQ(e.evaluate(defended, Top), e.evaluate(defended, Bottom));

  // Full account of the undefended case with Top to move: Top King 9999 + 2 x
  // 2, Horse 570 + 20 x 4 - 2 x 35; Bottom King 9999 + 2 x 2, Tank 1500 +
  // 8 x 15 + 50 + (570 - 1500) / 64 (= -14, truncated toward zero).
  const std::int32_t top = 9999 + 4 + 570 + 80 - 70;
  const std::int32_t bottom = 9999 + 4 + 1500 + 120 + 50 - 14;
  EXPECT_EQ(e.evaluate(undefended, Top), top - bottom);
  // Defended: the Horse loses w = 35 only; the Top King, defended by the new
  // Tank and attacked by nobody, gains 10. Top King 9999 + 4 + 10, Tank 1500
  // + 8 x 3, Horse 570 + 80 - 35; Bottom King 9999 + 4, Tank 1500 + 120 + 36.
  EXPECT_EQ(e.evaluate(defended, Top), (10013 + 1524 + 615) - (10003 + 1656));
}

TEST(Evaluate, CannonThreats) {
  // Each way a Cannon can threaten the enemy King, fast against literal with
  // either side to move.
  struct Case {
    const char* what;
    std::initializer_list<Placed> pieces;
  };
  const Case cases[] = {
      {"two screens on the central file",
       {{TopKing, 4, 1}, {BottomKing, 5, 10}, {TopCannon, 5, 3}, {TopSoldier, 5, 6}, {BottomSoldier, 5, 7}}},
      {"two screens on a side file",
       {{TopKing, 4, 1}, {BottomKing, 4, 10}, {TopCannon, 4, 3}, {TopSoldier, 4, 6}, {BottomGuard, 4, 8}}},
      {"open line, off the centre, (5, K.Y) taken",
       {{TopKing, 4, 1}, {BottomKing, 4, 9}, {TopCannon, 1, 9}, {BottomGuard, 5, 9}}},
      {"open line, off the centre, (5, K.Y) empty", {{TopKing, 4, 1}, {BottomKing, 4, 8}, {TopCannon, 1, 8}}},
      {"open line, off the centre, the King on (5, K.Y)", {{TopKing, 4, 1}, {BottomKing, 5, 9}, {TopCannon, 1, 9}}},
      {"open line on the centre, flanks taken",
       {{TopKing, 4, 1}, {BottomKing, 5, 10}, {TopCannon, 5, 4}, {BottomGuard, 4, 10}, {BottomGuard, 6, 10}}},
      {"open line on the centre, flanks empty", {{TopKing, 4, 1}, {BottomKing, 5, 10}, {BottomCannon, 5, 4}}},
  };
  for (const Case& c : cases) {
    const Board b = boardOf(c.pieces);
    for (const Side side : {Top, Bottom}) {
      varuvoEval e;
      LiteralEval literal;
      EXPECT_EQ(e.evaluate(b, side), literal.evaluate(b, side)) << c.what;
    }
  }
}

// The fast evaluation against the literal one over thousands of positions.
TEST(Evaluate, MatchesTheLiteralEvaluation) {
  varuvoEval fast;
  LiteralEval literal;
  int decided = 0, open = 0;
  for (const Position2& pos : randomPositions(2026, 40, 160)) {
    for (const Side side : {Top, Bottom}) {
      const std::int32_t expected = literal.evaluate(pos.board, side);
      ASSERT_EQ(fast.evaluate(pos.board, side), expected) << "side " << int(side);
      (expected == 30000 || expected == -30000 ? decided : open) += 1;
    }
  }
  // Both the early-return path and the full scoring path must be exercised often enough.
  EXPECT_GT(open, 5000);
  EXPECT_GT(decided, 100);
}

// Pieces scattered anywhere (Kings in their palaces, everything else on any
// free cell, whether play could bring it there or not): the reach rules hold
// for every square, so the two evaluations agree on these boards too.
TEST(Evaluate, MatchesTheLiteralEvaluationOnScatteredPieces) {
  setRandomSeed(4242);
  varuvoEval fast;
  LiteralEval literal;
  int decided = 0, open = 0;
  for (int i = 0; i < 3000; ++i) {
    Board b{};
    // Each King is placed in its palace: files 4 to 6, rows 1 to 3 for Top and rows 8 to 10 for
    // Bottom.
    b.at(4 + static_cast<int>(randomBelow(3)), 1 + static_cast<int>(randomBelow(3))) = TopKing;
    b.at(4 + static_cast<int>(randomBelow(3)), 8 + static_cast<int>(randomBelow(3))) = BottomKing;
    // Up to 30 cells are drawn, and taken cells are skipped, so boards often hold fewer pieces.
    const int pieces = static_cast<int>(randomBelow(31));
    for (int k = 0; k < pieces; ++k) {
      const int c = static_cast<int>(randomBelow(90));
      if (b.cells[c] != 0) continue;
      // Codes 2 to 14. The Bottom King is skipped so that each side keeps exactly one King.
      const auto code = static_cast<PieceCode>(2 + randomBelow(13));
      if (code == BottomKing) continue;
      b.cells[c] = code;
    }
    for (const Side side : {Top, Bottom}) {
      const std::int32_t expected = literal.evaluate(b, side);
      ASSERT_EQ(fast.evaluate(b, side), expected) << "board " << i << " side " << int(side);
      (expected == 30000 || expected == -30000 ? decided : open) += 1;
    }
  }
  EXPECT_GT(open, 2000);
  EXPECT_GT(decided, 1000);
}

TEST(Evaluate, ColourSwapNegatesAndMirrorKeeps) {
  varuvoEval e;
  int count = 0;
  for (const Position2& pos : randomPositions(99, 30, 160)) {
    for (const Side side : {Top, Bottom}) {
      const std::int32_t score = e.evaluate(pos.board, side);
      // Swapping colours, turning the board over and handing the move to the other side negates
      // the score. A left-right mirror keeps it.
      ASSERT_EQ(e.evaluate(swappedAndFlipped(pos.board), side ^ 1), -score);
      ASSERT_EQ(e.evaluate(mirrored(pos.board), side), score);
      ++count;
    }
  }
  EXPECT_GT(count, 5000);
}

TEST(Evaluate, BadCodesScoreZero) {
  Board b = InitialBoard;
  b.at(5, 5) = 15;
  varuvoEval e;
  // An out-of-range code, here 15 and then -3, makes the whole score 0, as the test expects.
  EXPECT_EQ(e.evaluate(b, Top), 0);
  b.at(5, 5) = -3;
  EXPECT_EQ(e.evaluate(b, Bottom), 0);
}

}  // namespace
}  // namespace tavoli
