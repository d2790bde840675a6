#include "app/gameanalysisdock.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "game/analysistext.h"
#include "game/chessboard.h"
#include "game/gameanalysis.h"
#include "game/gamereview.h"

namespace tavoli {

// ---- EvaluationGraph ----

EvaluationGraph::EvaluationGraph(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EvaluationGraph"));
  setMouseTracking(false);
  setCursor(Qt::PointingHandCursor);
}

void EvaluationGraph::setPoints(std::vector<double> pawns, std::vector<MoveMark> marks) {
  points_ = std::move(pawns);
  marks_ = std::move(marks);
  if (current_ >= static_cast<int>(points_.size())) current_ = -1;
  update();
}

void EvaluationGraph::setCurrent(int index) {
  if (index == current_) return;
  current_ = index;
  update();
}

QRectF EvaluationGraph::plotArea() const {
  const int labels = fontMetrics().horizontalAdvance(QStringLiteral("+10")) + 6;
  return QRectF(labels, 6, std::max(10, width() - labels - 8), std::max(10, height() - 12));
}

QPointF EvaluationGraph::pointAt(int index) const {
  const QRectF area = plotArea();
  const int last = std::max(1, static_cast<int>(points_.size()) - 1);
  const double value = index >= 0 && index < static_cast<int>(points_.size()) ? points_[static_cast<std::size_t>(index)] : 0;
  return {area.left() + area.width() * index / last, area.center().y() - area.height() / 2 * value / kRange};
}

int EvaluationGraph::indexNear(double x) const {
  if (points_.empty()) return -1;
  const QRectF area = plotArea();
  const int last = static_cast<int>(points_.size()) - 1;
  if (last == 0) return 0;
  const double at = (x - area.left()) / area.width() * last;
  return std::clamp(static_cast<int>(std::lround(at)), 0, last);
}

void EvaluationGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QRectF area = plotArea();
  const double zero = area.center().y();
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(area);
  // The pawn lines: every five pawns, the middle one stronger.
  for (double pawns : {-5.0, 5.0}) {
    const double y = zero - area.height() / 2 * pawns / kRange;
    painter.setPen(QPen(palette().color(QPalette::Midlight), 1, Qt::DotLine));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  painter.setPen(palette().color(QPalette::Text));
  const QRectF labels(0, 0, area.left() - 3, height());
  const auto label = [&](double y, const QString& text) {
    painter.drawText(QRectF(labels.left(), y - 8, labels.width(), 16), Qt::AlignRight | Qt::AlignVCenter, text);
  };
  label(area.top() + 4, QStringLiteral("+%1").arg(kRange));
  label(zero, QStringLiteral("0"));
  label(area.bottom() - 4, QStringLiteral("-%1").arg(kRange));
  if (points_.empty()) {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("Tools > Analyse Game draws the evaluation here."));
    return;
  }
  // Red's share above the line in red, Blue's below in blue.
  QPainterPath curve;
  curve.moveTo(pointAt(0));
  for (int i = 1; i < static_cast<int>(points_.size()); ++i) curve.lineTo(pointAt(i));
  QPainterPath fill = curve;
  fill.lineTo(pointAt(static_cast<int>(points_.size()) - 1).x(), zero);
  fill.lineTo(pointAt(0).x(), zero);
  fill.closeSubpath();
  painter.save();
  painter.setClipRect(QRectF(area.left(), area.top(), area.width(), zero - area.top()));
  painter.fillPath(fill, QColor(220, 60, 60, 90));
  painter.setClipRect(QRectF(area.left(), zero, area.width(), area.bottom() - zero));
  painter.fillPath(fill, QColor(60, 90, 220, 90));
  painter.restore();
  painter.setPen(QPen(palette().color(QPalette::Mid), 1));
  painter.drawLine(QPointF(area.left(), zero), QPointF(area.right(), zero));
  painter.setPen(QPen(palette().color(QPalette::Text), 1.5));
  painter.drawPath(curve);
  if (current_ >= 0 && current_ < static_cast<int>(points_.size())) {
    const double x = pointAt(current_).x();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
  }
  // The marked moves' points, coloured as on the move list.
  for (std::size_t move = 0; move < marks_.size() && move + 1 < points_.size(); ++move) {
    if (marks_[move] == MoveMark::None) continue;
    const QColor colour = marks_[move] == MoveMark::Blunder  ? QColor(200, 0, 0)
                          : marks_[move] == MoveMark::Mistake ? QColor(214, 110, 0)
                                                              : QColor(140, 100, 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(pointAt(static_cast<int>(move) + 1), 3.5, 3.5);
  }
}

void EvaluationGraph::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const int index = indexNear(event->position().x());
  if (index < 0) return;
  setCurrent(index);
  emit pointClicked(index);
}

bool EvaluationGraph::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = indexNear(help->pos().x());
    if (index < 0) {
      QToolTip::hideText();
    } else {
      const QString mark = index > 0 && static_cast<std::size_t>(index) <= marks_.size()
                               ? QString::fromLatin1(markText(marks_[static_cast<std::size_t>(index - 1)]))
                               : QString();
      const QString pawns = QString::asprintf("%+.2f", points_[static_cast<std::size_t>(index)]);
      QToolTip::showText(help->globalPos(),
                         index == 0 ? tr("Start: %1").arg(pawns)
                                    : tr("After move %1: %2 %3").arg(index).arg(pawns, mark).trimmed(),
                         this);
    }
    return true;
  }
  return QWidget::event(event);
}

// ---- GameAnalysisDock ----

GameAnalysisDock::GameAnalysisDock(ChessBoard& game, QStatusBar* statusBar, QWidget* parent)
    : QDockWidget(tr("Evaluation Graph"), parent), game_(&game) {
  setObjectName(QStringLiteral("EvaluationGraphDock"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  graph_ = new EvaluationGraph(body);
  summary_ = new QLabel(body);
  summary_->setWordWrap(true);
  layout->addWidget(graph_, 1);
  layout->addWidget(summary_);
  setWidget(body);

  progress_ = new QProgressBar(statusBar);
  progress_->setObjectName(QStringLiteral("GameAnalysisProgress"));
  progress_->setMinimumWidth(220);
  progress_->setMaximumWidth(320);
  progress_->setTextVisible(true);
  cancel_ = new QPushButton(tr("Cancel"), statusBar);
  cancel_->setObjectName(QStringLiteral("GameAnalysisCancel"));
  cancel_->setToolTip(tr("Stop the game analysis; the game is left as it is."));
  statusBar->addPermanentWidget(progress_);
  statusBar->addPermanentWidget(cancel_);
  progress_->hide();
  cancel_->hide();

  GameAnalysis& analysis = game.gameAnalysis();
  connect(cancel_, &QPushButton::clicked, this, &GameAnalysisDock::cancel);
  connect(&analysis, &GameAnalysis::progressed, this, &GameAnalysisDock::showProgress);
  connect(&analysis, &GameAnalysis::ended, this, &GameAnalysisDock::ended);
  connect(&analysis, &GameAnalysis::resultChanged, this, &GameAnalysisDock::showResult);
  connect(game.historyList, &QListWidget::currentRowChanged, graph_, [this](int row) {
    if (!graph_->points().empty()) graph_->setCurrent(row + 1);
  });
  connect(graph_, &EvaluationGraph::pointClicked, this, [this](int index) {
    if (!game_.isNull()) game_->review().show(index);
  });
  showResult();
}

GameAnalysisDock::~GameAnalysisDock() = default;

bool GameAnalysisDock::start(std::int32_t depth) {
  if (game_.isNull()) return false;
  ChessBoard& game = *game_;
  if (game.state.aiThinking()) {
    emit logged(tr("Game analysis refused while the AI thinks."));
    return false;
  }
  if (game.history.empty()) {
    emit logged(tr("No move to analyse yet."));
    return false;
  }
  if (game.gameAnalysis().running()) {
    emit logged(tr("The game is being analysed already."));
    return false;
  }
  std::vector<Move> moves;
  for (const HistoryEntry& e : game.history) moves.push_back(e.move);
  const std::vector<Board> boards = game.gameBoards();
  game.gameAnalysis().start(Position{boards.front(), game.state.firstMover}, std::move(moves), depth,
                            searchOptionsFrom(game.settings()));
  emit logged(tr("Analysing the game: %n position(s) at depth %1.", nullptr, game.gameAnalysis().positionsTotal())
                  .arg(depth));
  return true;
}

void GameAnalysisDock::cancel() {
  if (game_.isNull() || !game_->gameAnalysis().running()) return;
  game_->gameAnalysis().cancel();
  emit logged(tr("Game analysis cancelled; the game is as it was."));
}

void GameAnalysisDock::showProgress(int done, int total) {
  if (game_.isNull()) return;
  progress_->setRange(0, std::max(total, 1));
  progress_->setValue(done);
  progress_->setFormat(game_->gameAnalysis().held() ? tr("Analysis paused while the AI thinks")
                                                    : tr("Analysing the game: %v of %m"));
  progress_->show();
  cancel_->show();
}

void GameAnalysisDock::ended(bool finished) {
  progress_->hide();
  cancel_->hide();
  if (!finished || game_.isNull()) return;
  if (isHidden()) {
    show();
    // The window grows by the dock, when the screen has room, so the board
    // keeps its size.
    QWidget* main = parentWidget();
    if (main != nullptr && !isFloating() && !main->isMaximized() && !main->isFullScreen() && main->screen() != nullptr) {
      const QRect room = main->screen()->availableGeometry();
      const int frame = main->frameGeometry().width() - main->width();
      const int width = std::min(main->width() + sizeHint().width(), room.width() - frame);
      main->resize(width, main->height());
      const int overhang = main->frameGeometry().left() + width + frame - 1 - room.right();
      if (overhang > 0) main->move(std::max(room.left(), main->frameGeometry().left() - overhang), main->y());
    }
  }
  raise();
  emit logged(tr("Game analysed. %1").arg(summaryText()));
}

double GameAnalysisDock::graphPawns(const PositionScore& score, Side toMove, Side red) {
  return std::clamp(redPawns(score.score, toMove, red), -EvaluationGraph::kRange, EvaluationGraph::kRange);
}

QString GameAnalysisDock::summaryText() const {
  if (game_.isNull() || !game_->gameAnalysis().hasResult()) return {};
  const GameAnalysis& analysis = game_->gameAnalysis();
  const Side red = game_->notationStyle().red;
  // Blunders, mistakes and inaccuracies of each side.
  int counts[2][3] = {{0, 0, 0}, {0, 0, 0}};
  for (std::size_t i = 0; i < analysis.verdicts().size(); ++i) {
    const MoveMark mark = analysis.verdicts()[i].mark;
    if (mark == MoveMark::None) continue;
    const int side = analysis.sidesToMove()[i] == red ? 0 : 1;
    ++counts[side][mark == MoveMark::Blunder ? 0 : mark == MoveMark::Mistake ? 1 : 2];
  }
  const auto line = [&](const QString& name, const int* c) {
    return tr("%1: %2 ??, %3 ?, %4 ?!").arg(name).arg(c[0]).arg(c[1]).arg(c[2]);
  };
  return tr("Depth %1. %2; %3.").arg(analysis.depth()).arg(line(tr("Red"), counts[0]), line(tr("Blue"), counts[1]));
}

void GameAnalysisDock::showResult() {
  if (game_.isNull()) return;
  const GameAnalysis& analysis = game_->gameAnalysis();
  std::vector<double> pawns;
  std::vector<MoveMark> marks;
  if (analysis.hasResult()) {
    const Side red = game_->notationStyle().red;
    for (std::size_t i = 0; i < analysis.scores().size(); ++i)
      pawns.push_back(graphPawns(analysis.scores()[i], analysis.sidesToMove()[i], red));
    for (const MoveVerdict& v : analysis.verdicts()) marks.push_back(v.mark);
  }
  graph_->setPoints(std::move(pawns), std::move(marks));
  if (analysis.hasResult()) graph_->setCurrent(game_->reviewing() ? game_->review().shown()
                                                                  : static_cast<int>(game_->history.size()));
  summary_->setText(summaryText());
}

}  // namespace tavoli
