#include "search/deepening.h"

#include <chrono>

#include "search/searchengine.h"

namespace tavoli {

namespace {

using Clock = std::chrono::steady_clock;

[[nodiscard]] std::int64_t microsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration_cast<std::chrono::microseconds>(b - a).count();
}

}  // namespace

DeepeningResult deepen(SearchEngine& searcher, const Board& board, DeepeningObserver* observer) {
  SearchFlags& flags = searcher.getFlags();
  const auto stopped = [&] {
    return flags.stopSearch.load(std::memory_order_relaxed) || !flags.aiThinking.load(std::memory_order_relaxed) ||
           (observer != nullptr && observer->interrupted());
  };

  DeepeningResult result;
  std::int32_t score = 0;  // the MTD(f) guess, carried from one iteration to the next
  const std::uint64_t nodesAtStart = searcher.getNodes();
  const auto loopStart = Clock::now();
  while (!stopped() && result.depth <= 254) {
    result.depth += 2;
    searcher.setDepth(result.depth);
    if (observer != nullptr) observer->iterationStarting(result.depth);
    const std::uint64_t nodesBefore = searcher.getNodes();
    const auto start = Clock::now();
    searcher.search(board, score);
    if (result.first.piece == 0) searcher.getBestMove(result.first);
    if (stopped()) continue;  // the loop ends; this iteration supplies nothing
    Move best;
    searcher.getBestMove(best);
    if (best.piece != 0) {
      result.deepest = best;
      result.deepestDepth = result.depth;
    }
    if (observer != nullptr) {
      const auto now = Clock::now();
      IterationReport report;
      report.depth = result.depth;
      report.best = best;
      report.nodes = searcher.getNodes() - nodesBefore;
      report.totalNodes = searcher.getNodes() - nodesAtStart;
      report.micros = microsBetween(start, now);
      report.totalMicros = microsBetween(loopStart, now);
      observer->iterationFinished(report);
    }
  }
  return result;
}

}  // namespace tavoli
