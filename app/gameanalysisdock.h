#pragma once
// What the window shows of a whole-game analysis (the controller's
// GameAnalysis): a progress bar with Cancel in the status bar while it runs,
// and afterwards a dock with the evaluation across the game, one point per
// position, in pawns from Red's side (the side named Red on screen),
// clamped to a range where a mate sits at the edge. A click on a point
// shows the position after that move, as a click on its move-list line
// does. The marks themselves are drawn on the move list by the controller.

#include <QDockWidget>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

#include "search/gameanalysis.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace tavoli {

class ChessBoard;

// The painted graph. Points are indexed by the number of moves played
// before them (0: the start position).
class EvaluationGraph : public QWidget {
  Q_OBJECT

 public:
  // The clamp, in pawns: a Chariot and more is the game decided.
  static constexpr double kRange = 10.0;

  explicit EvaluationGraph(QWidget* parent = nullptr);

  // One value per position (pawns, Red's side, within the clamp), and one
  // mark per move (for the point after it).
  void setPoints(std::vector<double> pawns, std::vector<MoveMark> marks);
  [[nodiscard]] const std::vector<double>& points() const { return points_; }
  void setCurrent(int index);
  [[nodiscard]] int current() const { return current_; }
  // Where the point for `index` is drawn, for tests and clicks.
  [[nodiscard]] QPointF pointAt(int index) const;

  [[nodiscard]] QSize sizeHint() const override { return {280, 160}; }
  [[nodiscard]] QSize minimumSizeHint() const override { return {160, 90}; }

 signals:
  void pointClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  [[nodiscard]] QRectF plotArea() const;
  [[nodiscard]] int indexNear(double x) const;

  std::vector<double> points_;
  std::vector<MoveMark> marks_;
  int current_ = -1;
};

class GameAnalysisDock : public QDockWidget {
  Q_OBJECT

 public:
  // `statusBar` receives the progress bar and the Cancel button.
  GameAnalysisDock(ChessBoard& game, QStatusBar* statusBar, QWidget* parent);
  ~GameAnalysisDock() override;

  // Starts the analysis of the game played so far; false, with a log line,
  // when it may not run now (the AI thinks, no move yet, one runs already).
  bool start(std::int32_t depth);
  void cancel();

  [[nodiscard]] EvaluationGraph* graph() const { return graph_; }
  [[nodiscard]] QProgressBar* progressBar() const { return progress_; }
  [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
  [[nodiscard]] QString summaryText() const;

  // The pawns from Red's side that the graph draws for a position's score.
  [[nodiscard]] static double graphPawns(const PositionScore& score, Side toMove, Side red);

 signals:
  void logged(const QString& message);

 private:
  void showProgress(int done, int total);
  void ended(bool finished);
  void showResult();

  QPointer<ChessBoard> game_;
  EvaluationGraph* graph_ = nullptr;
  QLabel* summary_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tavoli
