// Another program's engine playing a side through the controller: its moves
// go the AI's way, Stop asks it for its move, each fault ends the turn with a
// box naming the engine and nothing of the game lost, and a whole game of our
// AI against Fairy-Stockfish stays consistent.

#include <QElapsedTimer>
#include <QFileInfo>

#include "board/rules.h"
#include "game/engineanalysis.h"
#include "game/uciclient.h"
#include "records/pgn.h"
#include "gamefixture.h"

namespace tavoli::testing {
namespace {

constexpr const char* kFairyStockfish = "/usr/games/fairy-stockfish";

EnginePlayer fakeEngine(QStringList arguments, int movetimeMs = 200) {
  EnginePlayer p;
  p.name = QStringLiteral("Table Engine");
  p.path = QStringLiteral(TAVOLI_FAKE_ENGINE);
  p.arguments = std::move(arguments);
  p.movetimeMs = movetimeMs;
  return p;
}

bool processGone(qint64 pid) { return pid <= 0 || !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }

class EnginePlayerTest : public GameTest {
 protected:
  // Our board with Red below: a human Red against the engine as Black.
  void buildAgainst(const EnginePlayer& engine) {
    settings.blue = true;
    build();
    c->setEngineMoveGrace(300);
    c->setEngineHandshakeTimeout(500);
    c->setEnginePlayer(Top, engine);
  }
  // The Red cannon h2e2, after which the engine is to move.
  void playRedCannon() {
    drag(Square{8, 8}, Square{5, 8});
    ASSERT_EQ(c->state.plyCount, 1);
  }
};

TEST_F(EnginePlayerTest, TheEnginesMoveIsPlayedAsOurAIsWithTheCommandsLockedMeanwhile) {
  buildAgainst(fakeEngine({QStringLiteral("play"), QStringLiteral("1:h9g7"), QStringLiteral("3:b9c7")}));
  QSignalSpy locked(c, &ChessBoard::commandsLocked);
  QSignalSpy unlocked(c, &ChessBoard::commandsUnlocked);
  playRedCannon();
  EXPECT_TRUE(c->state.aiThinking());
  EXPECT_TRUE(c->engineTurnRunning());
  EXPECT_FALSE(c->state.active());
  ASSERT_TRUE(waitForAI());
  EXPECT_EQ(locked.count(), 1);
  EXPECT_EQ(unlocked.count(), 1);
  ASSERT_EQ(c->state.plyCount, 2);
  EXPECT_EQ(c->board.at(7, 3), TopHorse);
  EXPECT_EQ(c->board.at(8, 1), 0);
  EXPECT_TRUE(c->toMarker->isVisible());
  EXPECT_TRUE(c->state.active());
  EXPECT_FALSE(c->state.aiThinking());
  EXPECT_FALSE(log.filter(QStringLiteral("(Table Engine)")).isEmpty()) << log.join('\n').toStdString();
  EXPECT_TRUE(prompts.messages.empty());
  expectConsistent(InitialBoard);

  // The same process answers the next turn.
  const qint64 pid = c->engineClient(Top)->processId();
  drag(Square{2, 8}, Square{2, 4});  // the other cannon up the board
  ASSERT_EQ(c->state.plyCount, 3);
  ASSERT_TRUE(waitForAI());
  EXPECT_EQ(c->state.plyCount, 4);
  EXPECT_EQ(c->engineClient(Top)->processId(), pid);
  expectConsistent(InitialBoard);
}

TEST_F(EnginePlayerTest, StopAsksTheEngineForItsMoveAndPlaysIt) {
  buildAgainst(fakeEngine({QStringLiteral("slow"), QStringLiteral("1:h9g7")}, 600000));
  playRedCannon();
  // Wait until the engine has been asked (its process answered uci).
  QElapsedTimer clock;
  clock.start();
  while ((c->engineClient(Top) == nullptr || c->engineClient(Top)->state() != UciClient::State::Thinking) &&
         clock.elapsed() < 5000)
    QTest::qWait(10);
  ASSERT_TRUE(c->stopEngineTurn());
  ASSERT_TRUE(waitForAI(5000));
  EXPECT_EQ(c->state.plyCount, 2);
  EXPECT_EQ(c->board.at(7, 3), TopHorse);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(c->stopEngineTurn());  // nothing is thinking now
}

TEST_F(EnginePlayerTest, EachFaultEndsTheTurnWithABoxAndLosesNothing) {
  struct Case {
    const char* mode;
    const char* said;  // in the box, after the engine's name
  };
  const Case cases[] = {
      {"illegal", "answered e0e5, which is not a legal move here"},
      {"garbage", "which is not a legal move here"},
      {"play", "answered no move"},  // its table has nothing for this position
      {"crash", "crashed"},
      {"hang", "gave no move within"},
      {"nouciok", "did not answer uciok"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    prompts.messages.clear();
    log.clear();
    controller.reset();
    buildAgainst(fakeEngine({QString::fromLatin1(k.mode)}));
    playRedCannon();
    const PositionKey key = c->state.positionKey;
    const Board before = c->board;
    const std::int32_t undos = c->state.undoCount;
    ASSERT_TRUE(waitForAI(10000));
    ASSERT_EQ(prompts.messages.size(), 1u) << log.join('\n').toStdString();
    const QString box = prompts.messages[0].text;
    EXPECT_EQ(prompts.messages[0].kind, UserPrompts::Kind::Warning);
    EXPECT_TRUE(box.contains(QStringLiteral("Fake ")) || box.contains(QStringLiteral("fake_uci_engine")))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QString::fromLatin1(k.said))) << box.toStdString();
    EXPECT_EQ(c->state.plyCount, 1);
    EXPECT_EQ(c->history.size(), 1u);
    EXPECT_EQ(c->state.positionKey, key);
    EXPECT_EQ(c->board, before);
    EXPECT_EQ(c->state.undoCount, undos);
    EXPECT_TRUE(c->state.active());
    EXPECT_FALSE(c->state.aiThinking());
    EXPECT_FALSE(c->engineTurnRunning());
    EXPECT_EQ(c->engineClient(Top), nullptr);  // given up
    expectConsistent(InitialBoard);

    // The next turn starts the engine afresh (and it fails the same way).
    c->thinkButtonClick();
    EXPECT_TRUE(c->engineTurnRunning());
    ASSERT_TRUE(waitForAI(10000));
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(c->state.plyCount, 1);
  }
}

TEST_F(EnginePlayerTest, AnEngineThatIgnoresQuitIsEndedWhenTheControllerGoes) {
  buildAgainst(fakeEngine({QStringLiteral("deaf"), QStringLiteral("play"), QStringLiteral("1:h9g7")}));
  playRedCannon();
  ASSERT_TRUE(waitForAI());
  ASSERT_EQ(c->state.plyCount, 2);
  const qint64 pid = c->engineClient(Top)->processId();
  ASSERT_FALSE(processGone(pid));
  controller.reset();
  canvas.reset();  // its controls drew for the controller; events run below
  EXPECT_EQ(UciClient::retiredCount(), 1);
  // quit is ignored, so is the terminate a second later; the kill ends it.
  EXPECT_TRUE(UciClient::waitForRetired(5000));
  EXPECT_TRUE(processGone(pid));
}

// Our AI (depth 4) as Red against Fairy-Stockfish at its weakest as Black,
// each move following the last, for at most 60 plies.
TEST_F(EnginePlayerTest, AWholeGameAgainstFairyStockfishStaysConsistent) {
  if (!QFileInfo(QString::fromLatin1(kFairyStockfish)).isExecutable())
    GTEST_SKIP() << kFairyStockfish << " is not installed (Debian package fairy-stockfish); this game is skipped.";
  constexpr int kPlies = 60;
  settings.red = true;
  settings.blue = true;
  settings.autoplay = true;
  settings.rulings = true;
  settings.naturalLimit = 60;
  EnginePlayer fsf;
  fsf.name = QStringLiteral("Fairy-Stockfish");
  fsf.path = QString::fromLatin1(kFairyStockfish);
  fsf.rankBase = 1;
  fsf.movetimeMs = 50;
  fsf.options.insert(QStringLiteral("Skill Level"), QStringLiteral("0"));
  // Black moves second, so the engine is in place before its first turn.
  build();
  c->setAutoPlayPause(0);
  c->setEnginePlayer(Top, fsf);
  QObject::connect(c, &ChessBoard::aiTurnEnded, [this] {
    if (c->state.plyCount >= kPlies) settings.autoplay = false;
  });
  QElapsedTimer clock;
  clock.start();
  while ((c->state.aiThinking() || c->autoPlayPending()) && clock.elapsed() < 180000) QTest::qWait(20);
  ASSERT_FALSE(c->state.aiThinking()) << "the game did not finish in time";
  for (const auto& m : prompts.messages) EXPECT_NE(m.kind, UserPrompts::Kind::Warning) << m.text.toStdString();
  EXPECT_GE(c->state.plyCount, 2);
  EXPECT_LE(c->state.plyCount, kPlies + 1);
  EXPECT_FALSE(log.filter(QStringLiteral("(Fairy-Stockfish)")).isEmpty());
  expectConsistent(InitialBoard);
  // Every recorded key is the position's after its move.
  Board replay = InitialBoard;
  for (const HistoryEntry& e : c->history) {
    applyMove(replay, e.move);
    EXPECT_EQ(e.key, computeKey(replay));
  }
  RecordProperty("plies", c->state.plyCount);
}

// An engine's info line as the panel's report: the line as our moves (cut
// at the first that is not legal), the score as the engine gives it.
TEST(EngineAnalysisLine, InfoLinesBecomeReportsOrNothing) {
  struct Case {
    const char* line;
    bool report;
    int depth;
    bool mate;
    int value;
    std::size_t moves;
  };
  const Case cases[] = {
      {"info depth 7 seldepth 9 score cp 35 nodes 1200 nps 6000 pv h2e2 h9g7 h0g2", true, 7, false, 35, 3},
      {"info depth 12 score mate -3 pv h2e2", true, 12, true, -3, 1},
      {"info depth 5 score cp 10 pv h2e2 h2e2 b0c2", true, 5, false, 10, 1},  // the second is not Blue's
      {"info depth 5 multipv 2 score cp 10 pv h2e2", false, 0, false, 0, 0},
      {"info depth 5 score cp 10 pv e0e5", false, 0, false, 0, 0},
      {"info depth 5 score cp 10", false, 0, false, 0, 0},
      {"info string hello depth 5", false, 0, false, 0, 0},
      {"info depth x score cp 10 pv h2e2", false, 0, false, 0, 0},
      {"info depth 4 score wdl 10 pv h2e2", false, 0, false, 0, 0},
      {"info depth 17 seldepth 20 multipv 1 score cp 12 lowerbound nodes 9 pv h2e2", false, 0, false, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    const std::optional<AnalysisReport> r =
        EngineAnalysis::reportOf(QString::fromLatin1(k.line), InitialBoard, Bottom, Bottom, 0);
    ASSERT_EQ(r.has_value(), k.report);
    if (!r) continue;
    EXPECT_EQ(r->depth, k.depth);
    EXPECT_EQ(r->score.mate, k.mate);
    EXPECT_EQ(r->score.value, k.value);
    EXPECT_EQ(r->line.size(), k.moves);
    EXPECT_EQ(r->best.piece, BottomCannon);
  }
  // Red at the top: the same text names the turned move; ranks 1..10 read too.
  const Position turned = mirrored(Position{InitialBoard, Bottom});
  const std::optional<AnalysisReport> r =
      EngineAnalysis::reportOf(QStringLiteral("info depth 1 score cp 0 pv h3e3"), turned.board, Top, Top, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->best.from(), mirrored(*legalMoveFor(InitialBoard, Bottom, "h2e2")).from());
}

}  // namespace
}  // namespace tavoli::testing
