#pragma once
// The whole-game analysis: every position of a played game searched to a
// fixed depth with the AI's own loop (search/gameanalysis.h), one position
// at a time on a worker thread, then each move judged and marked. It owns
// its searcher, generator, evaluator and table, never the AI's.
//
// Owned by the controller, main thread only. One search at a time: while the
// AI thinks (its turn or a hint) the analysis holds, dropping the position
// under way and taking it up again afterwards. The controller clears it
// whenever the game's history is replaced or shortened (new game, load,
// undo), before the position keys are redrawn, so the worker never reads
// keys being written. A cancelled or cleared analysis leaves no verdicts:
// they appear all at once when the last position is done.
//
// Each position runs on a std::thread of its own, joined before the next
// starts or on stop (the worker never waits on the main thread and the
// search polls the stop flags at every node, so the join is short). Its
// result comes back as a queued call tagged with the run; other runs' are
// dropped.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "board/fen.h"
#include "search/gameanalysis.h"
#include "search/searchoptions.h"

class QTimer;

namespace tavoli {

class GameAnalysis : public QObject {
  Q_OBJECT

 public:
  // `busy` says whether the AI is thinking now; the analysis holds while it is.
  explicit GameAnalysis(std::function<bool()> busy, QObject* parent = nullptr);
  ~GameAnalysis() override;

  // Analyses the game from `start` through `moves` (legal, at least one),
  // each position to `depth`. Drops any earlier analysis and its verdicts.
  void start(const Position& start, std::vector<Move> moves, std::int32_t depth, SearchOptions options);
  // Stops and forgets the run under way; the verdicts of a finished one stay.
  void cancel();
  // Stops any run and forgets the verdicts (the game they judged is gone).
  void clear();
  // Holds at once when the AI has begun to think; the controller calls it as
  // a turn starts (a timer notices the end of the turn).
  void followAI();

  [[nodiscard]] bool running() const { return running_; }
  [[nodiscard]] bool held() const { return held_; }
  [[nodiscard]] int positionsDone() const { return static_cast<int>(scores_.size()); }
  [[nodiscard]] int positionsTotal() const { return static_cast<int>(positions_.size()); }
  [[nodiscard]] std::int32_t depth() const { return depth_; }

  // The finished analysis: verdicts of the moves (by ply - 1), the scores of
  // the positions (before the first move, then after each), and which side
  // was to move in each. Empty while none is finished.
  [[nodiscard]] bool hasResult() const { return !verdicts_.empty(); }
  [[nodiscard]] const std::vector<MoveVerdict>& verdicts() const { return verdicts_; }
  [[nodiscard]] const std::vector<PositionScore>& scores() const { return resultScores_; }
  [[nodiscard]] const std::vector<Side>& sidesToMove() const { return resultSides_; }
  // "?!", "?", "??" for the move on move-list line `row`; empty without one.
  [[nodiscard]] QString markText(int row) const;

 signals:
  // Another position is done, or the run held or went on.
  void progressed(int done, int total);
  // The run ended: finished (the verdicts are there) or not (cancelled, cleared).
  void ended(bool finished);
  // The verdicts appeared or went.
  void resultChanged();

 private:
  struct Parts;
  void launchNext();
  void stopWorker();
  void hold(bool on);

  std::function<bool()> busy_;
  std::unique_ptr<Parts> parts_;  // made on first use: tens of megabytes of table
  std::thread worker_;
  std::uint64_t run_ = 0;  // main thread only; results of other runs are dropped
  QTimer* watch_ = nullptr;
  bool running_ = false;
  bool held_ = false;
  std::int32_t depth_ = 6;
  std::vector<Move> moves_;
  std::vector<Position> positions_;
  std::vector<PositionKey> keys_;
  std::vector<PositionScore> scores_;  // the run's, one per position done
  std::vector<MoveVerdict> verdicts_;
  std::vector<PositionScore> resultScores_;
  std::vector<Side> resultSides_;
};

}  // namespace tavoli
