/*
 * A dock that analyses whatever position the board shows, driven by a timer that calls follow
 * every 150 ms while the panel is active. follow builds a Target from the game or its review: the
 * board, the side to move and the position keys of the moves up to the shown one. It restarts the
 * analysis only when that target differs from analysed_, and it pauses while the AI thinks or the
 * whole game is analysed. The combo box picks the searcher: index 0 runs PositionAnalysis, and any
 * other index runs EngineAnalysis with the engine at that index minus one. Both searchers report
 * finished iterations to show, which puts the newest depth on top of the tree and mirrors it in
 * the status and line labels.
 */
#include "app/analysispanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/enginelist.h"
#include "board/rules.h"
#include "game/analysistext.h"
#include "game/chessboard.h"
#include "game/gameanalysis.h"
#include "game/gamereview.h"

namespace tavoli {

namespace {

// Often enough that a move shows at once to the eye, rarely enough to cost
// nothing: the comparison is a board and a few keys.
constexpr int kFollowMs = 150;

// Column indexes of the tree, in header order; the constructor and show use them to place texts
// and to pick the one stretching column.
enum Column { DepthColumn, ScoreColumn, NodesColumn, NpsColumn, LineColumn };

}  // namespace

AnalysisPanel::AnalysisPanel(ChessBoard& game, QWidget* parent)
    : QDockWidget(tr("Analysis"), parent), game_(&game) {
  setObjectName(QStringLiteral("AnalysisPanel"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  analyst_ = new QComboBox(body);
  analyst_->setObjectName(QStringLiteral("Analyst"));
  analyst_->setToolTip(tr("Who analyses: our own search or one of the engines of Tools > Engines..."));
  status_ = new QLabel(body);
  status_->setWordWrap(true);
  lines_ = new QTreeWidget(body);
  lines_->setObjectName(QStringLiteral("AnalysisLines"));
  lines_->setRootIsDecorated(false);
  lines_->setColumnCount(5);
  lines_->setHeaderLabels({tr("Depth"), tr("Score"), tr("Nodes"),
                           tr("Nodes/s"), tr("Line")});
  lines_->header()->setStretchLastSection(false);
  // Only the line column stretches; show sizes the numeric columns to their contents after each
  // new row.
  lines_->header()->setSectionResizeMode(LineColumn, QHeaderView::Stretch);
  // The rows keep one line of text; the deepest line is shown whole below
  // them, and each row's in its tooltip.
  line_ = new QLabel(body);
  line_->setObjectName(QStringLiteral("AnalysisLine"));
  line_->setWordWrap(true);
  line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(analyst_);
  layout->addWidget(status_);
  layout->addWidget(line_);
  layout->addWidget(lines_, 1);
  setWidget(body);
  setMinimumWidth(300);

  // The game is polled rather than watched: on each tick follow compares the shown position with
  // analysed_, so a move, an undo, a load or a review step all restart the search.
  poll_ = new QTimer(this);
  poll_->setInterval(kFollowMs);
  connect(poll_, &QTimer::timeout, this, &AnalysisPanel::follow);
  // Both searchers feed the same show, so a report is drawn the same way whichever analyst is
  // chosen.
  connect(&analysis_, &PositionAnalysis::iterationFinished, this, &AnalysisPanel::show);
  connect(&engineAnalysis_, &EngineAnalysis::iterationFinished, this, &AnalysisPanel::show);
  // analysed_ is cleared so that a later follow starts again; when the index actually changes, the
  // currentIndexChanged handler below runs that follow at once.
  connect(&engineAnalysis_, &EngineAnalysis::failed, this, [this](const QString& message) {
    analysed_.reset();
    status_->setText(message);
    // Back to our own search rather than starting a failing engine again
    // at every tick.
    analyst_->setCurrentIndex(0);
  });
  reloadEngines();
  // A new analyst drops every shown row and forgets the target, so follow sees a new target and
  // starts the other searcher on the same position.
  connect(analyst_, &QComboBox::currentIndexChanged, this, [this] {
    stopAll();
    analysed_.reset();
    lines_->clear();
    line_->clear();
    follow();
  });
  // The word is appended to whatever the status shows last, normally the line of the deepest
  // iteration.
  connect(&analysis_, &PositionAnalysis::finished, this,
          [this] { status_->setText(tr("%1 Done.").arg(status_->text())); });
}

// Both searchers are stopped here, before the members they report to are destroyed.
AnalysisPanel::~AnalysisPanel() {
  analysis_.stop();
  engineAnalysis_.end();
}

void AnalysisPanel::reloadEngines() {
  // The chosen engine is remembered by name because its index may move when the list is read
  // again; index 0, our own search, is remembered as an empty name.
  const QString chosen = analyst_->currentIndex() > 0 ? analyst_->currentText() : QString();
  EngineList list;
  engines_.clear();
  // A list that fails to load leaves engines_ empty, so only our own search is offered.
  if (list.load()) {
    for (const EngineEntry& e : list.engines()) {
      EnginePlayer p;
      p.name = e.name;
      p.path = e.path;
      p.arguments = e.arguments;
      p.rankBase = e.rankBase;
      p.options = e.options;
      engines_.append(p);
    }
  }
  // The combo's signals are blocked while it is refilled, so clearing it and adding items does not
  // restart the analysis several times.
  const QSignalBlocker block(analyst_);
  analyst_->clear();
  analyst_->addItem(tr("Our engine"));
  for (const EnginePlayer& p : engines_) analyst_->addItem(p.name);
  // Example: with "A" chosen and the reloaded list holding "B" then "A", findText gives 2 and the
  // choice stays; if "A" is gone it gives -1 and index 0 is chosen.
  const int again = chosen.isEmpty() ? 0 : analyst_->findText(chosen);
  analyst_->setCurrentIndex(again < 0 ? 0 : again);
  // The chosen engine has vanished; because the signal is blocked, the running analysis is stopped
  // and the target forgotten by hand, so the next follow starts our own search.
  if (again <= 0 && !chosen.isEmpty()) {
    stopAll();
    analysed_.reset();
  }
}

std::optional<EnginePlayer> AnalysisPanel::chosenEngine() const {
  // Combo index 0 is our own search, so index k maps to engines_[k - 1]; nullopt means our own
  // search.
  const int i = analyst_->currentIndex() - 1;
  if (i < 0 || i >= engines_.size()) return std::nullopt;
  return engines_[i];
}

void AnalysisPanel::stopAll() {
  analysis_.stop();
  engineAnalysis_.stop();
}

// On, polling starts and the board is looked at at once. Off, the target is forgotten as well, so
// turning the panel on again always restarts the analysis.
void AnalysisPanel::setActive(bool on) {
  active_ = on;
  if (on) {
    poll_->start();
    follow();
  } else {
    poll_->stop();
    analysis_.stop();
    engineAnalysis_.end();
    analysed_.reset();
    status_->setText(tr("Stopped."));
  }
}

QString AnalysisPanel::statusText() const { return status_->text(); }

// nullopt before the first start, after a stop or a failure, and during a pause.
std::optional<Board> AnalysisPanel::analysedBoard() const {
  if (!analysed_) return std::nullopt;
  return analysed_->board;
}

AnalysisPanel::Target AnalysisPanel::currentTarget() const {
  Target t;
  // The number of moves behind the shown position: the review's shown count while reviewing,
  // otherwise the whole history.
  const int moves = game_->reviewing() ? game_->review().shown() : static_cast<int>(game_->history.size());
  t.board = game_->reviewing() ? game_->review().shownBoard() : game_->board;
  // The side to move alternates from the first mover: with 3 moves played it is firstMover ^ 1,
  // and with 4 it is firstMover again.
  t.side = static_cast<Side>(game_->state.firstMover ^ (moves & 1));
  // Only the keys of the moves up to the shown one are kept. They are part of the target, so the
  // same board reached through other moves counts as a new target.
  for (int i = 0; i < moves && i < static_cast<int>(game_->history.size()); ++i) {
    t.keys.push_back(game_->history[static_cast<std::size_t>(i)].key);
  }
  return t;
}

void AnalysisPanel::follow() {
  // game_ is a QPointer, so it reads null once the game object is gone.
  if (!active_ || game_.isNull()) return;
  // The AI's own turn (or a hint) has the machine to itself, and so has
  // the whole-game analysis.
  const bool gameAnalysed = game_->gameAnalysis().running();
  if (game_->state.aiThinking() || gameAnalysed) {
    // paused_ makes the pause happen once: the first tick of a pause stops the searches and sets
    // the status, and later ticks just return.
    if (!paused_) {
      stopAll();
      analysed_.reset();
      paused_ = true;
      status_->setText(gameAnalysed ? tr("Paused while the game is analysed.") : tr("Paused while the AI thinks."));
    }
    return;
  }
  // A pause reset analysed_, so the comparison below restarts the analysis once the pause ends.
  paused_ = false;
  Target target = currentTarget();
  // The same board, side and keys as the running analysis leave everything as it is; this keeps
  // the frequent polling cheap.
  if (analysed_ && *analysed_ == target) return;
  stopAll();
  lines_->clear();
  line_->clear();
  analysed_ = target;
  const QString mover = target.side == game_->notationStyle().red ? tr("Red") : tr("Blue");
  // A position with no legal move is not searched, but analysed_ is already set, so later ticks do
  // not try it again.
  if (legalMoves(target.board, target.side).empty()) {
    status_->setText(tr("%1 to move has no legal move.").arg(mover));
    return;
  }
  // starts_ counts only the searches actually started, not the positions without a legal move.
  ++starts_;
  status_->setText(tr("Analysing, %1 to move.").arg(mover));
  // An engine is given the start board, the first mover and the moves played up to the shown one,
  // as many as the target has keys, rather than the shown board itself.
  if (const std::optional<EnginePlayer> engine = chosenEngine()) {
    const int shown = static_cast<int>(target.keys.size());
    std::vector<Move> moves;
    for (int i = 0; i < shown; ++i) moves.push_back(game_->history[static_cast<std::size_t>(i)].move);
    engineAnalysis_.start(*engine, game_->startBoard(), game_->state.firstMover, std::move(moves),
                          game_->notationStyle().red);
    return;
  }
  // The target is not used after this point, so its keys are moved into the search; a depthLimit_
  // of 0 sets no limit.
  analysis_.start(target.board, target.side, std::move(target.keys), searchOptionsFrom(game_->settings()),
                  depthLimit_);
}

void AnalysisPanel::show(const AnalysisReport& report) {
  // A report that arrives after a stop, a pause or a failure finds analysed_ reset and is dropped.
  if (!analysed_ || game_.isNull()) return;
  const MoveWriting writing = moveWriting(game_->settings(), game_->notationStyle());
  const Side red = game_->notationStyle().red;
  const QLocale locale;
  auto* item = new QTreeWidgetItem;
  item->setText(DepthColumn, QString::number(report.depth));
  // The score is written from Red's side, using the side that was to move in the analysed
  // position.
  item->setText(ScoreColumn, redScoreText(report.score, analysed_->side, red));
  item->setText(LineColumn, writtenLine(writing, analysed_->board, report.line));
  item->setToolTip(LineColumn, item->text(LineColumn));
  line_->setText(tr("Line: %1").arg(item->text(LineColumn)));
  item->setText(NodesColumn, locale.toString(static_cast<qulonglong>(report.nodes)));
  item->setText(NpsColumn, locale.toString(static_cast<qulonglong>(report.nps)));
  item->setTextAlignment(DepthColumn, Qt::AlignRight);
  item->setTextAlignment(NodesColumn, Qt::AlignRight);
  item->setTextAlignment(NpsColumn, Qt::AlignRight);
  // Another engine may report a depth more than once (a search that
  // changed its mind): the row of that depth is replaced.
  if (QTreeWidgetItem* top = lines_->topLevelItem(0); top != nullptr && top->text(DepthColumn) == item->text(DepthColumn))
    delete top;
  // The newest row goes on top, so row 0 is always the latest depth; the replacement check above
  // relies on this.
  lines_->insertTopLevelItem(0, item);
  for (int c : {DepthColumn, ScoreColumn, NodesColumn, NpsColumn}) lines_->resizeColumnToContents(c);
  const QString mover = analysed_->side == red ? tr("Red") : tr("Blue");
  status_->setText(tr("Analysing, %1 to move: depth %2, %3, best %4.")
                       .arg(mover)
                       .arg(report.depth)
                       .arg(item->text(ScoreColumn), writtenMove(writing, analysed_->board, report.best)));
  // iterationShown lets a watcher wait until a given depth has been drawn.
  emit iterationShown(report.depth);
}

}  // namespace tavoli
