// The controller driven as a user drives it: pieces dragged with the mouse,
// commands called as the window calls them, the AI's worker waited for.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "board/fen.h"
#include "search/chess_alphabeta.h"
#include "game/notation.h"
#include "game/thinkingmachine.h"
#include "gamefixture.h"

namespace tavoli::testing {
namespace {

using Controller = GameTest;

TEST_F(Controller, TurnsPassByPly) {
  settings.whoseTurn = true;  // Top (Blue) first
  build();
  EXPECT_EQ(c->statusText(1), "Blue Goes First...");
  drag({2, 8}, {5, 8});  // a Bottom cannon: not its turn
  EXPECT_EQ(c->statusText(1), "Not Your Turn.");
  EXPECT_EQ(c->board, InitialBoard);

  drag({1, 4}, {1, 5});
  EXPECT_EQ(c->state.plyCount, 1);
  EXPECT_EQ(c->board.at(1, 5), TopSoldier);
  EXPECT_TRUE(logged("1.Blue Soldier\t(1,4)->(1,5)"));
  EXPECT_EQ(c->historyList->item(0)->text(), "1.Blue Soldier\t(1,4)->(1,5)");
  EXPECT_EQ(c->statusText(0), "");

  drag({3, 4}, {3, 5});  // Top again: refused
  EXPECT_EQ(c->state.plyCount, 1);
  drag({2, 8}, {5, 8});
  EXPECT_EQ(c->state.plyCount, 2);
  EXPECT_TRUE(logged("2.Red Cannon\t(2,8)->(5,8)"));
  expectConsistent(InitialBoard);
}

TEST_F(Controller, DropSnapsToTheNearestIntersection) {
  build();
  // The drop point is the piece's left plus half a pitch.
  TChessImage* cannon = pieceAt({2, 8});
  const int left = cannon->x();
  const int to = c->geometry.centre({5, 8}).x();
  dragBy(cannon, to + 29 - cannon->halfPitchX - left, 0);
  EXPECT_EQ(c->board.at(5, 8), BottomCannon) << "29 px right of (5,8) is still (5,8)";
  c->undoMoves();

  dragBy(cannon, to + 30 - cannon->halfPitchX - left, 0);
  EXPECT_EQ(c->board.at(6, 8), BottomCannon) << "30 px right of (5,8) is (6,8)";
  c->undoMoves();

  // Off the board to the left and below row 10: the piece goes home.
  TChessImage* soldier = pieceAt({1, 7});
  const QPoint home = soldier->pos();
  dragBy(soldier, -31, 0);
  EXPECT_EQ(soldier->pos(), home);
  TChessImage* king = pieceAt({5, 10});
  dragBy(king, 0, 30);
  EXPECT_EQ(king->pos(), c->geometry.placeFor({5, 10}, king->size()));
  EXPECT_EQ(c->board, InitialBoard);
  EXPECT_EQ(c->state.plyCount, 0);
}

TEST_F(Controller, CaptureIsRecordedAndUndoBringsThePieceAndKeyBack) {
  build();
  const PositionKey before = c->state.positionKey;
  drag({2, 8}, {2, 1});  // the cannon jumps its counterpart and takes the Horse
  ASSERT_EQ(c->state.plyCount, 1);
  EXPECT_TRUE(logged("Killed: Blue Horse"));
  ASSERT_EQ(c->capturedPieces.size(), 1u);
  EXPECT_EQ(c->capturedPieces[0].code, TopHorse);
  EXPECT_EQ(c->capturedPieces[0].ply, 1);
  EXPECT_TRUE(c->fromMarker->isVisible());
  EXPECT_EQ(c->toMarker->pos(), c->geometry.placeFor({2, 1}, c->toMarker->size()));
  EXPECT_TRUE(c->statusText(1).startsWith("K: "));
  expectConsistent(InitialBoard);

  c->undoMoves();  // two humans: one ply
  EXPECT_TRUE(logged("You Have Used 1 UnDO (2 Left)."));
  EXPECT_TRUE(logged("Undo: 1 Ply."));
  EXPECT_EQ(c->board, InitialBoard);
  EXPECT_EQ(c->state.positionKey, before);
  EXPECT_TRUE(c->capturedPieces.empty());
  ASSERT_NE(pieceAt({2, 1}), nullptr);
  EXPECT_EQ(pieceAt({2, 1})->piece.code, TopHorse);
  expectConsistent(InitialBoard);
}

// Top King (4,1) on an open file to a Bottom Tank; the Bottom King attacked
// by a Top Tank, Bottom to move.
Board kingTakingPosition() {
  return boardOf({{TopKing, 4, 1}, {BottomTank, 4, 5}, {TopTank, 5, 5}, {BottomKing, 5, 10}});
}

TEST_F(Controller, TakingTheKingSkipsTheSelfCheckTestAndEndsTheGame) {
  settings.forcedDefence = true;
  build();
  ASSERT_TRUE(load(kingTakingPosition(), Bottom));
  drag({4, 5}, {4, 1});
  EXPECT_EQ(c->board.at(4, 1), BottomTank);
  EXPECT_FALSE(c->state.active());
  EXPECT_EQ(c->statusText(1), "Game Over!");
  EXPECT_TRUE(prompts.texts().contains("Game Over: Blue King dies...\r\n\r\nRed King wins! "));
  EXPECT_TRUE(logged("Game Over: Red King Wins!"));
  EXPECT_FALSE(c->thinkButton->isEnabled());

  // Undo makes the ended game playable again.
  c->undoMoves();
  EXPECT_TRUE(c->state.active());
  EXPECT_EQ(c->statusText(1), "");
  expectConsistent(kingTakingPosition());
}

// An Elephant shields its King from a Tank; moving it away exposes the King.
Board shieldPosition() {
  return boardOf({{TopKing, 4, 1}, {TopTank, 5, 3}, {BottomElephant, 5, 8}, {BottomKing, 5, 10}});
}

TEST_F(Controller, ForcedDefenceRefusesAMoveThatExposesTheKing) {
  settings.forcedDefence = true;
  build();
  ASSERT_TRUE(load(shieldPosition(), Bottom));
  drag({5, 8}, {3, 6});
  EXPECT_EQ(c->board.at(5, 8), BottomElephant);
  EXPECT_EQ(c->state.plyCount, 0);
  EXPECT_EQ(c->statusText(1), "This move does not make any sense.");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "The suicide move is not allowed: your king will be captured. ");
  EXPECT_EQ(pieceAt({5, 8})->pos(), c->geometry.placeFor({5, 8}, pieceAt({5, 8})->size()));
}

TEST_F(Controller, WithoutForcedDefenceTheExposingMoveIsPlayed) {
  build();
  ASSERT_TRUE(load(shieldPosition(), Bottom));
  drag({5, 8}, {3, 6});
  EXPECT_EQ(c->board.at(3, 6), BottomElephant);
  EXPECT_EQ(c->statusText(1), "Being Attacked...");
  EXPECT_TRUE(prompts.messages.empty());
}

// Bottom to move mates at once with Tank (1,5)-(1,1); the other Tank holds row 2.
Board mateInOnePosition() {
  return boardOf({{TopKing, 5, 1}, {BottomTank, 9, 2}, {BottomTank, 1, 5}, {BottomKing, 4, 10}});
}

TEST_F(Controller, CheckmateIsAnnouncedOnlyWithDetectDead) {
  for (const bool detect : {true, false}) {
    SCOPED_TRACE(detect);
    settings.detectDEAD = detect;
    prompts.messages.clear();
    log.clear();
    build();
    ASSERT_TRUE(load(mateInOnePosition(), Bottom));
    drag({1, 5}, {1, 1});
    ASSERT_EQ(c->state.plyCount, 1);
    EXPECT_TRUE(c->isCheckmated(Top));
    EXPECT_EQ(c->state.active(), !detect);
    EXPECT_EQ(logged("Game Over: Red King Wins!"), detect);
    EXPECT_EQ(prompts.texts().contains("Game Over: Blue King dies...\r\n\r\nRed King wins! "), detect);
  }
}

TEST_F(Controller, RepetitionIsWarnedButNotAfterUndoAndRedo) {
  build();
  drag({1, 10}, {1, 9});
  drag({1, 1}, {1, 2});
  drag({1, 9}, {1, 10});
  drag({1, 2}, {1, 1});
  ASSERT_EQ(c->state.plyCount, 4);
  EXPECT_FALSE(log.filter("Move Repetition: ").size() > 0);
  drag({1, 10}, {1, 9});  // the first move again, four plies later
  EXPECT_TRUE(logged("Move Repetition: Red Tank.(1,10)->(1,9)"));
  EXPECT_EQ(c->state.plyCount, 5);

  settings.animation = true;  // undo slides; the test's seam keeps it instant
  log.clear();
  c->newGame();
  drag({2, 8}, {5, 8});
  drag({8, 1}, {7, 3});
  c->undoMoves();
  c->undoMoves();
  EXPECT_EQ(c->board, InitialBoard);
  EXPECT_TRUE(c->redoMove());
  EXPECT_TRUE(c->redoMove());
  EXPECT_FALSE(c->redoMove());
  EXPECT_EQ(c->state.plyCount, 2);
  EXPECT_EQ(log.filter("Move Repetition: ").size(), 0);
  expectConsistent(InitialBoard);
}

TEST_F(Controller, UndoIsLimitedToThreeUntilReset) {
  build();
  drag({1, 7}, {1, 6});
  drag({1, 4}, {1, 5});
  drag({3, 7}, {3, 6});
  drag({3, 4}, {3, 5});
  for (int i = 0; i < 3; ++i) c->undoMoves();
  EXPECT_EQ(c->state.plyCount, 1);
  c->undoMoves();
  EXPECT_EQ(c->state.plyCount, 1);
  EXPECT_TRUE(prompts.texts().contains("Too many Undo-s. Sorry"));
  EXPECT_TRUE(logged("Only Maximum 3 UnDOs Per Game."));
  c->resetUndoLimit();
  EXPECT_TRUE(logged("Undo Limit Reset."));
  log.clear();
  c->undoMoves();
  EXPECT_TRUE(logged("You Have Used 1 UnDO (2 Left)."));
  EXPECT_EQ(c->state.plyCount, 0);
  c->undoMoves();
  EXPECT_TRUE(logged("Back to Start. Undo N/A."));
}

TEST_F(Controller, UndoAgainstTheAITakesTwoPliesAndRedoReplaysTheCachedAnswer) {
  settings.blue = true;
  build();
  drag({8, 8}, {5, 8});
  ASSERT_TRUE(waitForAI());
  ASSERT_EQ(c->state.plyCount, 2);
  const Move answer = c->history[1].move;
  expectConsistent(InitialBoard);

  c->undoMoves();
  EXPECT_TRUE(logged("Undo: 2 Ply."));
  EXPECT_EQ(c->state.plyCount, 0);
  EXPECT_EQ(c->board, InitialBoard);

  log.clear();
  EXPECT_TRUE(c->redoMove());
  ASSERT_TRUE(waitForAI());
  EXPECT_TRUE(logged("Best Move Fetched From the Cache."));
  ASSERT_EQ(c->state.plyCount, 2);
  EXPECT_EQ(c->history[1].move, answer);
  expectConsistent(InitialBoard);
}

TEST_F(Controller, AWeakerStepNeitherReplaysNorStoresCachedAnswers) {
  settings.blue = true;
  build();
  drag({8, 8}, {5, 8});
  ASSERT_TRUE(waitForAI());
  ASSERT_EQ(c->state.plyCount, 2);
  c->undoMoves();

  // The full-strength answer is in the cache; step 2 searches instead, and
  // plays its capped move as final.
  settings.strength = 2;
  log.clear();
  EXPECT_TRUE(c->redoMove());
  ASSERT_TRUE(waitForAI());
  EXPECT_FALSE(logged("Best Move Fetched From the Cache."));
  EXPECT_TRUE(logged("AI: Depth: 1 + 100%"));
  ASSERT_EQ(c->state.plyCount, 2);
  ASSERT_NE(c->lastThinkOutcome(), nullptr);
  EXPECT_EQ(c->lastThinkOutcome()->depth, INF) << "a weaker step's move is final";
  c->undoMoves();

  // Back at full strength, the step-2 move is not replayed as the AI's own.
  settings.strength = 8;
  log.clear();
  EXPECT_TRUE(c->redoMove());
  ASSERT_TRUE(waitForAI());
  EXPECT_FALSE(logged("Best Move Fetched From the Cache."));
  EXPECT_EQ(c->state.plyCount, 2);
}

TEST_F(Controller, ReverseTurnsTheBoardAndTwiceRestoresIt) {
  settings.whoseTurn = true;
  build();
  c->reverseBoard();
  EXPECT_EQ(c->sideToMove(), Bottom);
  EXPECT_EQ(c->board.at(5, 10), BottomKing);  // the armies changed codes
  EXPECT_EQ(c->state.plyCount, 0);
  expectConsistent(c->board);
  c->reverseBoard();
  EXPECT_EQ(c->board, InitialBoard);
  EXPECT_EQ(c->sideToMove(), Top);
  expectConsistent(InitialBoard);
}

TEST_F(Controller, TheFirstAIMoveComesFromTheBook) {
  settings.openbook = true;
  settings.oburl = QStringLiteral("no-such-book.dat");  // the built-in lines only
  settings.blue = true;
  settings.whoseTurn = true;
  build();
  ASSERT_TRUE(c->state.bookLoaded);
  EXPECT_TRUE(log.filter("OpenBook Items: ").size() == 1);
  ASSERT_TRUE(waitForAI());
  const QStringList book = log.filter("OpenBook Move: ");
  ASSERT_EQ(book.size(), 1);
  EXPECT_EQ(book[0].size(), QStringLiteral("OpenBook Move: ").size() + 4);
  EXPECT_EQ(c->statusText(0), "Open Book Move Applies.");
  EXPECT_EQ(c->state.plyCount, 1);
  EXPECT_TRUE(log.filter("AI: Depth").isEmpty());
}

TEST_F(Controller, AnAvailableKingCaptureIsPlayedAtOnce) {
  settings.blue = true;
  build();
  ASSERT_TRUE(load(boardOf({{TopKing, 4, 1}, {TopTank, 5, 5}, {BottomKing, 5, 10}}), Top));
  ASSERT_TRUE(waitForAI());
  EXPECT_TRUE(logged("King Killed Immediately."));
  EXPECT_TRUE(logged("1.Blue Tank\t(5,5)->(5,10)"));
  EXPECT_TRUE(logged("Killed: Red King"));
  EXPECT_TRUE(prompts.texts().contains("Game Over: Red King dies...\r\n\r\nBlue King wins! "));
  EXPECT_TRUE(log.filter("AI: Depth").isEmpty());
  EXPECT_TRUE(c->state.active()) << "an AI win leaves the board active";
  EXPECT_FALSE(c->thinkButton->isEnabled());
}

TEST_F(Controller, TimeRunningOutAtDepthFourPlaysNothing) {
  settings.blue = true;
  build(kLongThinkInterval);
  c->setIterationLimitOverride(2);  // the time is up as the depth-4 iteration begins
  const FenResult fen = parseFen("r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/9/P1P1P1P1P/1CN3NC1/9/R1BAKAB1R b");
  ASSERT_TRUE(fen.position);
  const Board start = fen.position->board;
  ASSERT_TRUE(load(start, Top));
  ASSERT_TRUE(waitForAI());
  EXPECT_EQ(c->depthLabel->text(), "Please allow me more time!");
  EXPECT_TRUE(logged("AI needs more time."));
  const QStringList depth = log.filter("AI: Depth: 2 + ");
  ASSERT_EQ(depth.size(), 1);
  EXPECT_LT(log.indexOf(depth[0]), log.indexOf("AI needs more time."));
  EXPECT_EQ(c->board, start);
  EXPECT_EQ(c->state.plyCount, 0);
  EXPECT_TRUE(c->state.active());
  EXPECT_FALSE(c->state.aiThinking());
}

TEST_F(Controller, AnAIWithNoMoveThatKeepsItsKingSurrenders) {
  settings.blue = true;
  build(kLongThinkInterval);  // every depth up to the last finishes at once
  // The Top King is in check and every step it has is covered.
  ASSERT_TRUE(load(boardOf({{TopKing, 5, 1}, {BottomTank, 5, 3}, {BottomTank, 4, 5}, {BottomHorse, 7, 3},
                            {BottomKing, 4, 10}}),
                   Top));
  ASSERT_TRUE(waitForAI());
  EXPECT_TRUE(logged("AI: Depth: 254 + 0%"));
  EXPECT_TRUE(logged("I Lose, You Win."));
  EXPECT_TRUE(logged("Game Over: You Win!"));
  EXPECT_TRUE(prompts.texts().contains("I surrender! You Win! "));
  EXPECT_EQ(c->depthLabel->text(), "I Lose. You Win.");
  EXPECT_EQ(c->statusText(1), "Game Over!");
  EXPECT_FALSE(c->state.active());
  EXPECT_FALSE(c->thinkButton->isEnabled());
}

TEST_F(Controller, NewGameOrLoadWhileTheAIThinksPlaysNothingAfterwards) {
  for (const bool viaLoad : {false, true}) {
    SCOPED_TRACE(viaLoad);
    settings.blue = true;
    settings.whoseTurn = true;
    int locks = 0, unlocks = 0;
    build(30);  // three seconds to think
    QObject::connect(c, &ChessBoard::commandsLocked, [&] { ++locks; });
    QObject::connect(c, &ChessBoard::commandsUnlocked, [&] { ++unlocks; });
    ASSERT_TRUE(c->state.aiThinking());
    QTest::qWait(100);
    settings.blue = false;  // the new game has two humans: nothing may start
    if (viaLoad) {
      ASSERT_TRUE(load(InitialBoard, Top));
    } else {
      c->newGame();
    }
    EXPECT_FALSE(c->state.aiThinking());
    EXPECT_TRUE(c->state.active());
    EXPECT_EQ(unlocks, 1);
    QTest::qWait(300);
    EXPECT_EQ(c->state.plyCount, 0);
    EXPECT_EQ(c->board, InitialBoard);
    EXPECT_TRUE(log.filter("Blue").isEmpty());
    EXPECT_FALSE(c->thinkTimer->isActive());
    EXPECT_EQ(locks, 0);
  }
}

TEST_F(Controller, TheThinkButtonPlaysOneMoveForTheSideToMove) {
  build();
  c->thinkButton->click();
  ASSERT_TRUE(waitForAI());
  EXPECT_EQ(c->state.plyCount, 1);
  EXPECT_FALSE(c->state.aiThinking()) << "two humans: no further AI turn";
  EXPECT_TRUE(c->thinkButton->isEnabled());
  expectConsistent(InitialBoard);
}

TEST_F(Controller, AIAgainstAIPlaysWholeGamesWithoutLosingAnything) {
  settings.blue = true;
  settings.red = true;
  settings.detectDEAD = true;
  settings.openbook = true;  // the seed picks different book lines
  settings.oburl = QStringLiteral("no-such-book.dat");
  for (const std::uint32_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    build();
    c->setFixedSeed(seed);
    c->newGame();
    for (int turns = 0; turns < 1000; ++turns) {
      ASSERT_TRUE(waitForAI());
      expectConsistent(InitialBoard);
      // Ended: a King taken, a mate or surrender announced, or long enough.
      if (c->state.plyCount >= 300 || c->findDeadKing() || !c->state.active() || !c->thinkButton->isEnabled())
        break;
      c->thinkButton->click();
    }
    EXPECT_GT(c->state.plyCount, 10);
    expectConsistent(InitialBoard);
  }
}

// The thinking loop replayed on a fresh searcher: iterations 4, 6, .. `depth`
// of the turn just played, with the game's keys; its best move then.
Move replayedBest(const ChessBoard& c, const Board& board, Side side, std::int32_t depth) {
  auto generator = std::make_unique<CMgenerator>();
  varuvoEval evaluator;
  auto searcher = std::make_unique<Chess_AlphaBeta>();
  searcher->setGenerator(generator.get());
  searcher->setEvaluator(&evaluator);
  searcher->setOptions(searchOptionsFrom(c.settings()));
  searcher->setSide(side);
  searcher->clearHistoryTable();
  searcher->resetBestMove();
  searcher->getFlags().aiThinking = true;
  std::int32_t score = 0;
  for (std::int32_t d = 4; d <= depth; d += 2) {
    searcher->setDepth(d);
    searcher->search(board, score);
  }
  Move best;
  searcher->getBestMove(best);
  return best;
}

TEST_F(Controller, TheDeepestOptionPlaysTheLastFinishedIterationsMove) {
  // Horse against soldier: some deeper iteration prefers another move than
  // the first one. The iterations up to that depth finish and the next one is
  // cut as it begins, through the iteration seam rather than the clock, so
  // the outcome does not depend on how fast the machine is.
  const FenResult fen = parseFen("3k5/9/3a5/4p4/9/2N6/9/9/4K4/9 w");
  ASSERT_TRUE(fen.position);
  const Board start = fen.position->board;
  settings.red = true;
  const auto same = [](const Move& a, const Move& b) { return a.from() == b.from() && a.to() == b.to(); };
  for (const bool deepest : {false, true}) {
    SCOPED_TRACE(deepest);
    settings.deepmove = deepest;
    build(kLongThinkInterval);  // only the iteration seam stops the search
    const Move first = replayedBest(*c, start, Bottom, 4);
    std::int32_t limit = 6;
    Move last = replayedBest(*c, start, Bottom, limit);
    while (same(first, last) && limit < 10) {
      limit += 2;
      last = replayedBest(*c, start, Bottom, limit);
    }
    ASSERT_FALSE(same(first, last)) << "a position where the first and a deeper iteration differ";
    c->setIterationLimitOverride(limit);
    ASSERT_TRUE(load(start, Bottom));
    ASSERT_TRUE(waitForAI());
    ASSERT_EQ(c->state.plyCount, 1);
    const ThinkOutcome* outcome = c->lastThinkOutcome();
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->deepestDepth, limit);
    EXPECT_EQ(outcome->depth, limit + 2) << "the next iteration began and was cut";
    EXPECT_TRUE(same(c->history[0].move, deepest ? last : first));
  }
}

TEST_F(Controller, EvaluationBarPositionsAndHints) {
  struct Case {
    int score;
    bool revimg;
    int position;
    const char* hint;
  };
  const Case cases[] = {
      {0, false, 50, "Red is Amlost Equal to Blue."},
      {450, false, 60, "[450] Blue seems better than Red: -10"},
      {450, true, 40, "[450] Red seems better than Blue: -10"},
      {-450, false, 40, "[-450] Red seems better than Blue: -10"},
      {-450, true, 60, "[-450] Blue seems better than Red: -10"},
      {-2250, false, 0, "[-2250] Red seems better than Blue: -50"},
      {-30000, false, 0, "[-30000] Red seems better than Blue: -50"},
      {2250, false, 100, "[2250] Blue seems better than Red: -50"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.score);
    EXPECT_EQ(ChessBoard::evalBarPosition(k.score, k.revimg), k.position);
    EXPECT_EQ(ChessBoard::evalBarHint(k.score, k.revimg), k.hint);
  }
  build();
  drag({2, 8}, {2, 1});
  const std::int32_t score = varuvoEval().evaluate(c->board, c->sideToMove());
  EXPECT_EQ(c->evalBar->value(), ChessBoard::evalBarPosition(score, false));
  EXPECT_EQ(c->evalBar->toolTip(), ChessBoard::evalBarHint(score, false));
}

TEST_F(Controller, SwappedImagesShowTheOtherColoursPicture) {
  build();
  TChessImage* topKing = pieceAt({5, 1});
  TChessImage* bottomKing = pieceAt({5, 10});
  const QImage top = topKing->picture().toImage();
  const QImage bottom = bottomKing->picture().toImage();
  c->swapPieceImages(true);
  EXPECT_EQ(topKing->picture().toImage(), bottom);
  EXPECT_EQ(bottomKing->picture().toImage(), top);
}

TEST_F(Controller, ThreadPrioritiesFollowTheSetting) {
  EXPECT_EQ(ThinkingMachine::priorityFor(1), QThread::IdlePriority);
  EXPECT_EQ(ThinkingMachine::priorityFor(4), QThread::NormalPriority);
  EXPECT_EQ(ThinkingMachine::priorityFor(7), QThread::TimeCriticalPriority);
  EXPECT_EQ(ThinkingMachine::priorityFor(0), QThread::InheritPriority);
  EXPECT_EQ(ThinkingMachine::priorityFor(8), QThread::InheritPriority);
}

class Files : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
  }
  void TearDown() override {
    QDir::setCurrent(previous);
    GameTest::TearDown();
  }
  QTemporaryDir dir;
  QString previous;
};

TEST_F(Files, SavedStateLoadsBackWithTheSideToMove) {
  build();
  drag({2, 8}, {5, 8});
  drag({2, 3}, {5, 3});
  drag({5, 8}, {5, 4});  // the cannon takes a soldier; five plies below
  drag({5, 3}, {5, 7});
  drag({8, 8}, {5, 8});
  const Board played = c->board;
  prompts.files = {dir.filePath("game.cbs")};
  ASSERT_TRUE(c->saveStateAs());
  EXPECT_EQ(c->state.currentGameFile, dir.filePath("game.cbs"));
  EXPECT_EQ(prompts.dialogs.back().title, "Save Current Board as *.cbs");

  c->newGame();
  QString name = dir.filePath("game.cbs");
  ASSERT_TRUE(c->loadStateDialog(name));
  EXPECT_EQ(c->board, played);
  EXPECT_EQ(c->sideToMove(), Top);
  EXPECT_EQ(c->state.plyCount, 0);
  EXPECT_FALSE(c->state.fromStartPosition);
  expectConsistent(played);

  // Through the dialog, and a refused file that changes nothing.
  QFile bad(dir.filePath("bad.cbs"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(QByteArray(300, '7'));
  bad.close();
  prompts.files = {dir.filePath("bad.cbs")};
  QString none;
  EXPECT_FALSE(c->loadStateDialog(none));
  EXPECT_TRUE(prompts.texts().contains("File corrupted or Game Board State not Valid!"));
  EXPECT_EQ(c->board, played);
  prompts.files = {dir.filePath("game.cbs")};
  QString chosen;
  ASSERT_TRUE(c->loadStateDialog(chosen));
  EXPECT_TRUE(logged("Game Loaded: " + dir.filePath("game.cbs")));
}

TEST_F(Files, AGameWithADeadKingIsNotSaved) {
  build();
  ASSERT_TRUE(load(kingTakingPosition(), Bottom));
  drag({4, 5}, {4, 1});
  EXPECT_FALSE(c->saveState(dir.filePath("x.cbs")));
  EXPECT_FALSE(c->saveStateAs());
  EXPECT_TRUE(prompts.dialogs.empty());
  EXPECT_TRUE(prompts.texts().contains("Chess State with King dead not Allowed to save."));
  EXPECT_FALSE(QFile::exists(dir.filePath("x.cbs")));
}

TEST_F(Files, MoveListNotationsTextFileAndClipboard) {
  build();
  drag({2, 8}, {5, 8});
  drag({8, 1}, {7, 3});
  drag({8, 10}, {7, 8});
  EXPECT_EQ(c->historyLines(), QStringList({"1.Red Cannon\t(2,8)->(5,8)", "2.Blue Horse\t(8,1)->(7,3)",
                                            "3.Red Horse\t(8,10)->(7,8)"}));
  c->showHistoryAsBook();
  EXPECT_EQ(c->historyLines(), QStringList({"B7E7", "H0G2", "H9G7"}));
  settings.obformat = true;
  c->copyHistoryToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "B7E7H0G2H9G7");

  prompts.files = {dir.filePath("moves.txt")};
  EXPECT_TRUE(c->saveHistoryText());
  QFile saved(dir.filePath("moves.txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "B7E7\r\nH0G2\r\nH9G7\r\n");
  EXPECT_TRUE(logged("History Text Saved: " + dir.filePath("moves.txt")));

  settings.obformat = false;
  c->showHistoryAsText();
  EXPECT_EQ(c->historyLines().first(), "1.Red Cannon\t(2,8)->(5,8)");
  c->newGame();
  c->showHistoryAsBook();  // nothing played: the list stays as it is
  EXPECT_EQ(c->historyList->count(), 0);
}

// A catalogue that names the pieces in a language of its own.
class PieceWords : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    return qstrcmp(context, "Notation") == 0 ? QStringLiteral("<%1>").arg(QLatin1String(source)) : QString();
  }
  [[nodiscard]] bool isEmpty() const override { return false; }
};

TEST_F(Files, MoveListFollowsTheLanguageAndTheTextFileStaysEnglish) {
  PieceWords words;  // removes itself when it goes
  QCoreApplication::installTranslator(&words);
  build();
  drag({2, 8}, {5, 8});
  EXPECT_EQ(c->historyLines(), QStringList({"1.<Red Cannon>\t(2,8)->(5,8)"}));
  EXPECT_EQ(moveText(1, c->history.front().move, false, Wording::English), "1.Red Cannon\t(2,8)->(5,8)");
  prompts.files = {dir.filePath("moves.txt")};
  EXPECT_TRUE(c->saveHistoryText());
  QFile saved(dir.filePath("moves.txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "1.Red Cannon\t(2,8)->(5,8)\r\n");
}

TEST_F(Files, BoardPictureChoicesAndTheirRefusals) {
  build();
  QFile cfg("Board.cfg");
  ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
  cfg.write("  oak.jpeg  \r\n\r\n   \nmaple.gif\n");
  cfg.close();
  EXPECT_EQ(ChessBoard::boardImageChoices(),
            QStringList({"Default: White", "Default: Map", "oak.jpeg", "maple.gif"}));

  c->applyBoardImage("Default: Map");
  EXPECT_TRUE(c->boardImage->isVisible());
  EXPECT_FALSE(c->riverImage->isVisible());
  EXPECT_FALSE(c->drawsBoardLines());
  EXPECT_TRUE(logged("Board Images: Default: Map"));

  QImage oak(40, 40, QImage::Format_RGB32);
  oak.fill(QColor(150, 100, 50));
  ASSERT_TRUE(oak.save("oak.jpeg", "JPG"));
  ASSERT_TRUE(oak.save("maple.gif", "PNG"));
  c->applyBoardImage("Default: White");
  c->applyBoardImage("oak.jpeg");
  EXPECT_TRUE(logged("Board Image Loaded: oak.jpeg"));
  EXPECT_TRUE(c->boardImage->isVisible());
  c->applyBoardImage("Default: White");
  c->applyBoardImage("maple.gif");
  EXPECT_TRUE(logged("Board Image Not Supported: Only BMP or JPEG: maple.gif"));
  EXPECT_TRUE(c->drawsBoardLines());
  const int lines = log.size();
  c->applyBoardImage("missing.jpg");
  EXPECT_EQ(log.size(), lines);

  QFile broken("broken.bmp");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("BM not a picture");
  broken.close();
  c->applyBoardImage("broken.bmp");
  EXPECT_TRUE(c->drawsBoardLines()) << "a damaged picture leaves the board as it was";
}

}  // namespace
}  // namespace tavoli::testing
