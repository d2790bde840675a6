// The window's whole-game analysis offscreen: its marks on the move list, its
// graph and a click on it, holding for the AI, and Cancel. Driven by depth,
// never by the clock.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

#include "app/analysispanel.h"
#include "app/gameanalysisdock.h"
#include "app/tmainform.h"
#include "app/usersetting.h"
#include "game/chessboard.h"
#include "game/gameanalysis.h"
#include "game/gamereview.h"
#include "game/userprompts.h"
#include "tests/app/answers.h"
#include "tests/app/testhome.h"

namespace tavoli {
namespace {

// Answers the depth question with the item that names `depth`.
class DepthAnswers : public Answers {
 public:
  int chooseItem(const QString& text, const QStringList& items) override {
    shown << text;
    for (int i = 0; i < items.size(); ++i)
      if (items[i].startsWith(QStringLiteral("Depth %1").arg(depth))) return i;
    return -1;
  }
  int depth = 4;
};

// Everything of the game an analysis must leave alone.
struct Snapshot {
  Board board;
  std::vector<Move> moves;
  std::vector<PositionKey> keys;
  PositionKey key;
  std::int32_t plyCount;
  std::int32_t undoCount;
  QStringList lines;
  std::vector<TMOVECACHE> cached;

  explicit Snapshot(ChessBoard* c)
      : board(c->board), key(c->state.positionKey), plyCount(c->state.plyCount), undoCount(c->state.undoCount),
        lines(c->historyLines()) {
    const PositionKey saved = c->movesCache->key;
    for (const HistoryEntry& e : c->history) {
      moves.push_back(e.move);
      keys.push_back(e.key);
      c->movesCache->key = e.key;
      for (Side s : {Bottom, Top}) cached.push_back(c->movesCache->entry(s));
    }
    c->movesCache->key = saved;
  }
  bool operator==(const Snapshot& o) const {
    return board == o.board && keys == o.keys && key == o.key && plyCount == o.plyCount &&
           undoCount == o.undoCount && lines == o.lines && moves.size() == o.moves.size() &&
           cached.size() == o.cached.size() &&
           std::memcmp(cached.data(), o.cached.data(), cached.size() * sizeof(TMOVECACHE)) == 0;
  }
};

class GameAnalysisWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    startQuietSettingsIn(home);
    settings.blue = false;  // two humans: the AI thinks only when asked
    settings.red = false;
    setUserPrompts(&answers);
    window = std::make_unique<TMainForm>();
    window->resize(window->sizeHint());
    window->show();
    c = window->controller();
    c->setThinkIntervalOverride(100000);
    c->setIterationLimitOverride(4);
    c->setAnimationAllowed(false);
    dock = window->gameAnalysisDock();
    ASSERT_NE(dock, nullptr);
  }
  void TearDown() override {
    window.reset();
    setUserPrompts(nullptr);
  }
  // Red's Chariot steps to b1, where Blue's Cannon on b7 takes it over the
  // Cannon on b2; Blue takes it.
  void playHungChariot() {
    const std::pair<Square, Square> moves[] = {
        {{1, 10}, {1, 9}}, {{8, 1}, {7, 3}}, {{1, 9}, {2, 9}}, {{2, 3}, {2, 9}}};
    for (const auto& [from, to] : moves) ASSERT_TRUE(c->movePiece(c->controlAt(from), to, false));
    ASSERT_EQ(c->state.plyCount, 4);
  }
  bool waitForEnd(QSignalSpy& ended) { return !ended.isEmpty() || ended.wait(60000); }

  QTemporaryDir home;
  DepthAnswers answers;
  std::unique_ptr<TMainForm> window;
  ChessBoard* c = nullptr;
  GameAnalysisDock* dock = nullptr;
};

TEST_F(GameAnalysisWindow, MarksTheHungChariotDrawsTheDropAndAPointShowsItsMove) {
  playHungChariot();
  const Snapshot before(c);
  GameAnalysis& analysis = c->gameAnalysis();
  QSignalSpy ended(&analysis, &GameAnalysis::ended);
  window->action("AnalyseGame1")->trigger();
  ASSERT_TRUE(analysis.running());
  EXPECT_TRUE(dock->progressBar()->isVisible());
  EXPECT_TRUE(dock->cancelButton()->isVisible());
  // The AI's turn has the machine to itself: the analysis holds, then goes on.
  c->thinkButton->click();
  ASSERT_TRUE(c->state.aiThinking());
  EXPECT_TRUE(analysis.held());
  QSignalSpy aiEnded(c, &ChessBoard::aiTurnEnded);
  ASSERT_TRUE(aiEnded.wait(20000));
  ASSERT_EQ(c->state.plyCount, 5);

  ASSERT_TRUE(waitForEnd(ended));
  EXPECT_TRUE(ended.front().at(0).toBool());
  EXPECT_FALSE(dock->progressBar()->isVisible());
  EXPECT_TRUE(dock->isVisible());
  ASSERT_EQ(analysis.verdicts().size(), 4u) << "the four moves analysed; the AI's later one has no verdict";
  EXPECT_EQ(c->gameAnalysis().markText(2), "??");
  EXPECT_EQ(c->gameAnalysis().markText(3), "") << "taking the Chariot is the best move";
  EXPECT_EQ(c->gameAnalysis().markText(4), "");
  // The move list's texts are as without analysis; the marks are drawn beside them.
  EXPECT_EQ(c->historyLines().mid(0, 4), before.lines);
  c->showHistoryAsBook();
  EXPECT_EQ(c->gameAnalysis().markText(2), "??") << "a rebuilt list keeps its marks";

  const std::vector<double>& points = dock->graph()->points();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_LT(points[3], points[2] - 3.0) << "Red's evaluation drops by far more than three pawns";
  EXPECT_GE(points[3], -EvaluationGraph::kRange);

  // A click on a point shows the position after that move.
  QTest::mouseClick(dock->graph(), Qt::LeftButton, {}, dock->graph()->pointAt(3).toPoint());
  ASSERT_TRUE(c->reviewing());
  EXPECT_EQ(c->review().shown(), 3);
  EXPECT_EQ(c->review().shownBoard(), c->gameBoards()[3]);

  // An undo takes the marks and the graph away: they judged another game.
  c->endReview();
  window->undoCommand();
  EXPECT_FALSE(analysis.hasResult());
  EXPECT_EQ(c->gameAnalysis().markText(2), "");
  EXPECT_TRUE(dock->graph()->points().empty());
}

TEST_F(GameAnalysisWindow, CancelLeavesTheGameUntouchedAndNoMarks) {
  playHungChariot();
  const Snapshot before(c);
  answers.depth = 8;  // long enough to be cancelled on any machine
  window->analysisPanel()->setDepthLimit(4);
  window->action("AnalysisPanel1")->trigger();
  ASSERT_TRUE(window->analysisPanel()->analysing());
  const int panelStarts = window->analysisPanel()->starts();
  GameAnalysis& analysis = c->gameAnalysis();
  QSignalSpy ended(&analysis, &GameAnalysis::ended);
  window->action("AnalyseGame1")->trigger();
  ASSERT_TRUE(analysis.running());
  EXPECT_FALSE(window->analysisPanel()->analysing()) << "one search at a time";
  EXPECT_EQ(window->analysisPanel()->statusText(), "Paused while the game is analysed.");
  window->action("AnalyseGame1")->trigger();
  EXPECT_TRUE(window->infor()->toPlainText().contains("The game is being analysed already."));

  QTest::mouseClick(dock->cancelButton(), Qt::LeftButton);
  EXPECT_FALSE(analysis.running());
  ASSERT_EQ(ended.size(), 1);
  EXPECT_FALSE(ended.front().at(0).toBool());
  QTest::qWait(300);  // nothing of the cancelled run arrives late
  EXPECT_FALSE(analysis.hasResult());
  for (int row = 0; row < 4; ++row) EXPECT_EQ(analysis.markText(row), "");
  EXPECT_TRUE(dock->graph()->points().empty());
  EXPECT_FALSE(dock->progressBar()->isVisible());
  EXPECT_TRUE(Snapshot(c) == before);
  EXPECT_TRUE(c->state.active());
  EXPECT_FALSE(c->state.aiThinking());
  window->analysisPanel()->follow();
  EXPECT_GT(window->analysisPanel()->starts(), panelStarts) << "the panel goes on";

  // Started again, the window's end stops and joins its worker.
  window->action("AnalyseGame1")->trigger();
  EXPECT_TRUE(analysis.running());
  window.reset();
}

}  // namespace
}  // namespace tavoli
