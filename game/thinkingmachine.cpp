#include "game/thinkingmachine.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <span>
#include <utility>

#include "board/chessman.h"
#include "board/cmgenerator.h"
#include "game/chessboard.h"
#include "game/handover.h"
#include "game/notation.h"
#include "search/chess_alphabeta.h"
#include "search/deepening.h"
#include "search/openingbook.h"

namespace tavoli {

ThinkingMachine::ThinkingMachine(ChessBoard* c, ThinkRequest request) : controller(c), request_(std::move(request)) {}

QThread::Priority ThinkingMachine::priorityFor(int thinking) {
  static constexpr QThread::Priority byLevel[] = {
      QThread::IdlePriority, QThread::LowestPriority,  QThread::LowPriority,          QThread::NormalPriority,
      QThread::HighPriority, QThread::HighestPriority, QThread::TimeCriticalPriority,
  };
  if (thinking < 1 || thinking > 7) return QThread::InheritPriority;
  return byLevel[thinking - 1];
}

template <typename F>
void ThinkingMachine::post(F&& call) {
  ChessBoard* c = controller;
  const std::uint64_t run = request_.run;
  handOver(c);
  QMetaObject::invokeMethod(
      c,
      [c, run, call = std::forward<F>(call)]() mutable {
        takeOver(c);
        if (c->isCurrentRun(run)) call();
      },
      Qt::QueuedConnection);
}

void ThinkingMachine::log(const QString& message) {
  ChessBoard* c = controller;
  post([c, message] { c->logInfo(message); });
}

void ThinkingMachine::run() {
  ChessBoard* c = controller;
  SearchFlags& flags = c->state.flags;
  const Board& board = request_.board;
  const Side side = request_.side;
  flags.aiThinking.store(true, std::memory_order_relaxed);

  ThinkOutcome outcome;
  outcome.run = request_.run;
  Move& chosen = outcome.chosen;
  outcome.hint = request_.hint;

  // Step 1: a King to take at once.
  if (!request_.hint) {
    MoveList list;
    const int n = c->generator->generateMoves(list, board, side);
    for (int i = 1; i <= n; ++i) {
      const PieceCode target = board.at(list[static_cast<std::size_t>(i)].to());
      if (target == TopKing || target == BottomKing) {
        chosen = list[static_cast<std::size_t>(i)];
        chosen.score = -INF;
        log(tr("King Killed Immediately."));
        break;
      }
    }
  }

  // Step 2: the opening book, for games that began at the opening position.
  if (chosen.piece == 0 && request_.useBook) {
    const std::optional<Move> book = openingBook().bookLookup(std::span<const Move>(request_.history), side);
    const auto banned = [this](const Move& m) {
      for (const Move& b : request_.banned) {
        if (b.from() == m.from() && b.to() == m.to()) return true;
      }
      return false;
    };
    if (book && onBoard(book->from()) && onBoard(book->to()) &&
        ChessMan::isValidMove(book->from(), book->to(), board) && !banned(*book)) {
      chosen = makeMove(board.at(book->from()), book->from(), book->to(), -INF);
      const QString text = bookMoveText(book->from(), book->to());
      post([c] { c->depthLabel->setText(tr("Openbook database applied.")); });
      log(tr("OpenBook Move: %1").arg(text));
      outcome.fromBook = true;
    }
  }

  // Step 3: the move this AI played here before.
  if (chosen.piece == 0 && request_.cached) {
    chosen = *request_.cached;
    log(tr("Best Move Fetched From the Cache."));
  }

  // Step 4: iterative deepening under the think timer.
  if (chosen.piece == 0) {
    Chess_AlphaBeta& searcher = *c->searcher;
    post([c] {
      c->evalBar->setEnabled(true);
      c->evalBar->setRange(0, 100);
      c->evalBar->setValue(0);
      c->evalBar->setToolTip(tr("Thinking..."));
      c->thinkTimer->start();
      c->depthLabel->setText(QString());
      c->thinkButton->setEnabled(false);
    });
    searcher.clearHistoryTable();
    searcher.resetBestMove();
    searcher.setSide(side);
    searcher.setOptions(request_.options);
    searcher.setGameKeys(GameKeys{std::span<const PositionKey>(request_.keys), request_.plyCount});
    searcher.setRootBans(request_.banned);
    c->thinkProgress_.store(0, std::memory_order_relaxed);
    flags.stopSearch.store(false, std::memory_order_relaxed);

    // The progress bar's position as each iteration starts: the depth text
    // shows what was left of the time when the last one began.
    class Progress : public DeepeningObserver {
     public:
      Progress(const ThinkingMachine& m, const ChessBoard* board, SearchFlags& f, std::int32_t stopBeyond,
               const Board& root, Side side)
          : machine(m), controller(board), searchFlags(f), stopBeyondDepth(stopBeyond), reporter(root, side) {}
      void iterationStarting(std::int32_t depth) override {
        position = controller->thinkProgress();
        if (stopBeyondDepth > 0 && depth > stopBeyondDepth) searchFlags.stopSearch.store(true, std::memory_order_relaxed);
      }
      void iterationFinished(const IterationReport& report) override {
        if (report.best.piece == 0) return;
        line = report.line;
        if (line.empty()) line.push_back(report.best);
        score = reporter.report(report.best.score, report.depth, line);
      }
      [[nodiscard]] bool interrupted() const override { return machine.isInterruptionRequested(); }
      int position = 0;
      std::vector<Move> line;
      ReportedScore score;

     private:
      const ThinkingMachine& machine;
      const ChessBoard* controller;
      SearchFlags& searchFlags;
      std::int32_t stopBeyondDepth;
      ScoreReporter reporter;
    };
    Progress progress(*this, c, flags, request_.stopBeyondDepth, board, side);
    const DeepeningResult deepening = deepen(searcher, board, &progress);
    chosen = deepening.chosen(request_.deepest || request_.hint ? MoveFrom::Deepest : MoveFrom::First);
    outcome.deepestLine = std::move(progress.line);
    outcome.deepestScore = progress.score;
    outcome.deepestMove = deepening.deepest;
    outcome.deepestDepth = deepening.deepestDepth;
    const std::int32_t depth = deepening.depth;
    int position = progress.position;
    if (depth == 256) position = 100;
    const QString text = tr("Depth: %1 + %2%").arg(depth - 2).arg(100 - position);
    post([c, text] {
      c->thinkTimer->stop();
      c->depthLabel->setText(text);
    });
    log(tr("AI: %1").arg(text));
    // A weaker step's move is final, as a shortcut's is, whatever its depth.
    outcome.depth = deepening.limited ? INF : depth;
  }

  handOver(c);
  emit decided(outcome);
}

}  // namespace tavoli
