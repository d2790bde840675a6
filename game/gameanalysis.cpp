#include "game/gameanalysis.h"

#include <QMetaObject>
#include <QTimer>
#include <span>

#include "board/cmgenerator.h"
#include "eval/varuvoeval.h"
#include "game/handover.h"
#include "search/chess_alphabeta.h"
#include "search/strength.h"

namespace tavoli {

namespace {

// How soon the end of an AI turn lets the analysis go on.
constexpr int kWatchMs = 100;

}  // namespace

struct GameAnalysis::Parts {
  CMgenerator generator;
  varuvoEval evaluator;
  Chess_AlphaBeta engine;

  Parts() {
    engine.setGenerator(&generator);
    engine.setEvaluator(&evaluator);
  }
};

GameAnalysis::GameAnalysis(std::function<bool()> busy, QObject* parent) : QObject(parent), busy_(std::move(busy)) {
  watch_ = new QTimer(this);
  watch_->setInterval(kWatchMs);
  connect(watch_, &QTimer::timeout, this, &GameAnalysis::followAI);
}

GameAnalysis::~GameAnalysis() { stopWorker(); }

void GameAnalysis::stopWorker() {
  ++run_;
  if (!worker_.joinable()) return;
  SearchFlags& flags = parts_->engine.getFlags();
  flags.stopSearch.store(true, std::memory_order_relaxed);
  flags.aiThinking.store(false, std::memory_order_relaxed);
  worker_.join();
  takeOver(this);
}

void GameAnalysis::start(const Position& start, std::vector<Move> moves, std::int32_t depth, SearchOptions options) {
  clear();
  if (!parts_) parts_ = std::make_unique<Parts>();
  options.strength = FullStrength;  // the weaker steps play by chance, not by the best line
  parts_->engine.setOptions(options);
  depth_ = depth;
  moves_ = std::move(moves);
  positions_ = gamePositions(start, moves_);
  keys_ = gamePositionKeys(positions_);
  scores_.clear();
  running_ = true;
  held_ = false;
  watch_->start();
  emit progressed(0, positionsTotal());
  followAI();
  launchNext();
}

void GameAnalysis::cancel() {
  stopWorker();
  watch_->stop();
  scores_.clear();
  if (!running_) return;
  running_ = false;
  held_ = false;
  emit ended(false);
}

void GameAnalysis::clear() {
  cancel();
  if (verdicts_.empty()) return;
  verdicts_.clear();
  resultScores_.clear();
  resultSides_.clear();
  emit resultChanged();
}

void GameAnalysis::followAI() {
  if (running_ && busy_ && busy_() != held_) hold(!held_);
}

void GameAnalysis::hold(bool on) {
  held_ = on;
  // The position under way is searched again from its start afterwards.
  if (on) stopWorker();
  emit progressed(positionsDone(), positionsTotal());
  if (!on) launchNext();
}

QString GameAnalysis::markText(int row) const {
  if (row < 0 || row >= static_cast<int>(verdicts_.size())) return {};
  const std::string_view text = tavoli::markText(verdicts_[static_cast<std::size_t>(row)].mark);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void GameAnalysis::launchNext() {
  if (!running_ || held_ || worker_.joinable()) return;
  const std::size_t index = scores_.size();
  if (index == positions_.size()) {
    watch_->stop();
    running_ = false;
    verdicts_ = judgeMoves(moves_, scores_);
    resultScores_ = std::move(scores_);
    scores_.clear();
    resultSides_.clear();
    for (const Position& p : positions_) resultSides_.push_back(p.sideToMove);
    emit resultChanged();
    emit ended(true);
    return;
  }
  // Set up here, before the thread starts, so a stop raised at any moment
  // afterwards is seen by the search.
  SearchFlags& flags = parts_->engine.getFlags();
  flags.stopSearch.store(false, std::memory_order_relaxed);
  flags.aiThinking.store(true, std::memory_order_relaxed);
  const std::uint64_t run = ++run_;
  const Position at = positions_[index];
  std::vector<PositionKey> keys(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(index));
  handOver(this);
  worker_ = std::thread([this, run, at, keys = std::move(keys)] {
    const PositionScore score = scorePosition(parts_->engine, at, keys, depth_);
    // Stopped searches say nothing: their position is searched again.
    const SearchFlags& f = parts_->engine.getFlags();
    if (!f.aiThinking.load(std::memory_order_relaxed)) return;
    handOver(this);
    QMetaObject::invokeMethod(
        this,
        [this, run, score] {
          takeOver(this);
          if (run != run_) return;
          // The thread is leaving, so joining is immediate.
          if (worker_.joinable()) worker_.join();
          scores_.push_back(score);
          emit progressed(positionsDone(), positionsTotal());
          launchNext();
        },
        Qt::QueuedConnection);
  });
}

}  // namespace tavoli
