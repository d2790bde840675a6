// The verdicts on a game's moves, shared by the command line and the window.
#include <gtest/gtest.h>

#include <memory>

#include "board/cmgenerator.h"
#include "board/fen.h"
#include "board/rules.h"
#include "eval/varuvoeval.h"
#include "search/chess_alphabeta.h"
#include "search/gameanalysis.h"
#include "search/random.h"
#include "search/zobrist.h"

namespace tavoli {
namespace {

TEST(GameAnalysis, MarksFollowTheLossThresholds) {
  const struct {
    std::int32_t loss;
    MoveMark mark;
    const char* text;
  } cases[] = {{0, MoveMark::None, ""},         {49, MoveMark::None, ""},       {50, MoveMark::Inaccuracy, "?!"},
               {99, MoveMark::Inaccuracy, "?!"}, {100, MoveMark::Mistake, "?"}, {299, MoveMark::Mistake, "?"},
               {300, MoveMark::Blunder, "??"},  {20000, MoveMark::Blunder, "??"}};
  // Boundaries sit at 50, 100 and 300: each threshold starts the harsher mark, and the value just
  // below it keeps the milder one.
  for (const auto& c : cases) {
    EXPECT_EQ(markForLoss(c.loss), c.mark) << c.loss;
    EXPECT_EQ(markText(c.mark), c.text) << c.loss;
  }
}

TEST(GameAnalysis, TheBestMoveLosesNothingAndScoresAreTheMovers) {
  const Move a{1, 1, 10, 1, 9, 0};
  const Move b{2, 8, 1, 7, 3, 0};
  // Before a: +40 for the mover, best b; after a the opponent has +400 (-400 for the mover).
  // Before the second move: +400, best is the move played, after it -(+10).
  const PositionScore scores[] = {{b, {}, 40}, {a, {}, 400}, {{}, {}, 10}};
  const Move played[] = {a, a};
  const std::vector<MoveVerdict> v = judgeMoves(played, scores);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].before, 40);
  // after is the next position's score negated to the mover's view, and loss is 40 - (-400) = 440,
  // which reaches the 300 threshold for a Blunder.
  EXPECT_EQ(v[0].after, -400);
  EXPECT_EQ(v[0].loss, 440);
  EXPECT_EQ(v[0].mark, MoveMark::Blunder);
  // Without the best-move rule, this move would lose 400 - (-10) = 410.
  EXPECT_EQ(v[1].loss, 0) << "the best move, whatever the scores say";
  EXPECT_EQ(v[1].mark, MoveMark::None);
}

TEST(GameAnalysis, APositionWithoutALegalMoveIsLostAndAMateIsScoredNearTheEdge) {
  auto generator = std::make_unique<CMgenerator>();
  auto evaluator = std::make_unique<varuvoEval>();
  auto engine = std::make_unique<Chess_AlphaBeta>();
  engine->setGenerator(generator.get());
  engine->setEvaluator(evaluator.get());
  // Two Chariots mate the lone King in three.
  const FenResult mating = parseFen("4k4/4a4/9/9/9/9/9/9/9/RR1K5 w");
  ASSERT_TRUE(mating.position);
  setRandomSeed(1);
  // A fixed seed and freshly filled hash keys, with the flags set to a running search, make the
  // depth-6 result repeatable.
  fillZobristKeys();
  engine->getFlags().stopSearch.store(false);
  engine->getFlags().aiThinking.store(true);
  const PositionScore win = scorePosition(*engine, *mating.position, {}, 6);
  EXPECT_TRUE(win.score.mate);
  // A mate found in three is scored three short of PositionScoreMate.
  EXPECT_EQ(win.centipawns, PositionScoreMate - 3);
  ASSERT_NE(win.best.piece, 0);

  const std::vector<Position> game = gamePositions(*mating.position, std::vector<Move>{win.best});
  // gamePositions returns the start plus one position per move.
  ASSERT_EQ(game.size(), 2u);
  EXPECT_EQ(game[1].sideToMove, Top);
  EXPECT_EQ(gamePositionKeys(game).size(), 1u);

  const FenResult mated = parseFen("3k5/3R5/3R5/9/9/9/9/9/9/4K4 b");
  ASSERT_TRUE(mated.position);
  ASSERT_TRUE(legalMoves(mated.position->board, mated.position->sideToMove).empty());
  // With no legal move, there is no best move to return and the score is the full mate loss.
  const PositionScore lost = scorePosition(*engine, *mated.position, {}, 6);
  EXPECT_EQ(lost.best.piece, 0);
  EXPECT_EQ(lost.centipawns, -PositionScoreMate);
}

}  // namespace
}  // namespace tavoli
