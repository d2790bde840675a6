#pragma once
// The analysis panel: a dock that, while shown, analyses the position the
// board shows (the game's, or the one a review shows) with the AI's own
// search and no time limit, one line per finished iteration: depth, score in
// pawns from Red's side (or the mate), the principal line in the move
// list's notation, nodes and nodes per second. It follows the board by
// looking at it a few times a second, so every move, undo, load or review
// step restarts it; it pauses while the AI thinks (one search at a time on
// a small machine) and stops when hidden. The searcher and its thread belong
// to the PositionAnalysis it owns.

#include <QDockWidget>
#include <QPointer>
#include <optional>
#include <vector>

#include "board/types.h"
#include "game/engineanalysis.h"
#include "game/positionanalysis.h"

class QComboBox;
class QLabel;
class QTimer;
class QTreeWidget;

namespace tavoli {

class ChessBoard;

class AnalysisPanel : public QDockWidget {
  Q_OBJECT

 public:
  AnalysisPanel(ChessBoard& game, QWidget* parent);
  ~AnalysisPanel() override;

  // Follows the board while on; off stops the analysis.
  void setActive(bool on);
  [[nodiscard]] bool analysing() const { return analysis_.running() || engineAnalysis_.running(); }
  // Looks at the board now rather than at the next tick.
  void follow();

  [[nodiscard]] QTreeWidget* lines() const { return lines_; }
  [[nodiscard]] QString statusText() const;
  // The position under analysis, and how many analyses have started.
  [[nodiscard]] std::optional<Board> analysedBoard() const;
  [[nodiscard]] int starts() const { return starts_; }
  // Who analyses: our own search (the first choice) or one of the listed
  // engines, read again from the engines list (after Tools > Engines...).
  [[nodiscard]] QComboBox* analyst() const { return analyst_; }
  void reloadEngines();
  [[nodiscard]] EngineAnalysis& engineAnalysis() { return engineAnalysis_; }
  // Tests: end each analysis after this depth (0: never).
  void setDepthLimit(std::int32_t depth) { depthLimit_ = depth; }

 signals:
  void iterationShown(int depth);

 private:
  struct Target {
    Board board{};
    Side side = Bottom;
    std::vector<PositionKey> keys;
    bool operator==(const Target&) const = default;
  };
  [[nodiscard]] Target currentTarget() const;
  void show(const AnalysisReport& report);
  void stopAll();
  [[nodiscard]] std::optional<EnginePlayer> chosenEngine() const;

  QPointer<ChessBoard> game_;
  PositionAnalysis analysis_;
  EngineAnalysis engineAnalysis_;
  QComboBox* analyst_ = nullptr;
  QList<EnginePlayer> engines_;
  QLabel* status_ = nullptr;
  QLabel* line_ = nullptr;  // the deepest line, whole
  QTreeWidget* lines_ = nullptr;
  QTimer* poll_ = nullptr;
  bool active_ = false;
  bool paused_ = false;
  std::optional<Target> analysed_;
  int starts_ = 0;
  std::int32_t depthLimit_ = 0;
};

}  // namespace tavoli
