#include "search/gameanalysis.h"

#include <algorithm>
#include <cstdlib>

#include "board/rules.h"
#include "search/deepening.h"
#include "search/searchengine.h"

namespace tavoli {

MoveMark markForLoss(std::int32_t centipawns) {
  if (centipawns >= BlunderLoss) return MoveMark::Blunder;
  if (centipawns >= MistakeLoss) return MoveMark::Mistake;
  if (centipawns >= InaccuracyLoss) return MoveMark::Inaccuracy;
  return MoveMark::None;
}

std::string_view markText(MoveMark mark) {
  switch (mark) {
    case MoveMark::Inaccuracy:
      return "?!";
    case MoveMark::Mistake:
      return "?";
    case MoveMark::Blunder:
      return "??";
    case MoveMark::None:
      break;
  }
  return {};
}

std::vector<Position> gamePositions(const Position& start, std::span<const Move> moves) {
  std::vector<Position> positions{start};
  positions.reserve(moves.size() + 1);
  for (const Move& m : moves) {
    Position next = positions.back();
    applyMove(next.board, m);
    next.sideToMove = static_cast<Side>(next.sideToMove ^ 1);
    positions.push_back(next);
  }
  return positions;
}

std::vector<PositionKey> gamePositionKeys(std::span<const Position> positions) {
  std::vector<PositionKey> keys;
  for (std::size_t i = 1; i < positions.size(); ++i) keys.push_back(computeKey(positions[i].board));
  return keys;
}

PositionScore scorePosition(SearchEngine& engine, const Position& at, std::span<const PositionKey> keysBefore,
                            std::int32_t depth) {
  PositionScore result;
  if (legalMoves(at.board, at.sideToMove).empty()) {
    result.score = ReportedScore{true, 0};
    result.centipawns = -PositionScoreMate;
    return result;
  }
  // The deepest finished iteration's move and proven score; the one that
  // reaches the depth ends the loop.
  class Deepest : public DeepeningObserver {
   public:
    Deepest(SearchEngine& e, std::int32_t limit, const Position& p)
        : engine(e), maxDepth(limit), scores(p.board, p.sideToMove) {}
    void iterationFinished(const IterationReport& i) override {
      if (i.best.piece != 0) {
        std::vector<Move> line = i.line;
        if (line.empty()) line.push_back(i.best);
        best = i.best;
        score = scores.report(i.best.score, i.depth, line);
      }
      if (i.depth >= maxDepth) engine.getFlags().stopSearch.store(true, std::memory_order_relaxed);
    }
    Move best{};
    ReportedScore score;

   private:
    SearchEngine& engine;
    std::int32_t maxDepth;
    ScoreReporter scores;
  };
  engine.clearHistoryTable();
  engine.resetBestMove();
  engine.setSide(at.sideToMove);
  engine.setGameKeys(GameKeys{keysBefore, static_cast<std::int32_t>(keysBefore.size())});
  Deepest deepest(engine, depth, at);
  deepen(engine, at.board, &deepest);
  result.best = deepest.best;
  result.score = deepest.score;
  if (result.score.mate) {
    const std::int32_t moves = std::abs(result.score.value);
    result.centipawns = (result.score.value > 0 ? 1 : -1) * (PositionScoreMate - moves);
  } else {
    result.centipawns = result.score.value;
  }
  return result;
}

std::vector<MoveVerdict> judgeMoves(std::span<const Move> moves, std::span<const PositionScore> scores) {
  std::vector<MoveVerdict> verdicts;
  for (std::size_t i = 0; i < moves.size() && i + 1 < scores.size(); ++i) {
    MoveVerdict v;
    v.before = scores[i].centipawns;
    v.after = -scores[i + 1].centipawns;
    v.best = scores[i].best;
    const bool playedBest = v.best.piece != 0 && v.best.from() == moves[i].from() && v.best.to() == moves[i].to();
    v.loss = playedBest ? 0 : std::max(0, v.before - v.after);
    v.mark = markForLoss(v.loss);
    verdicts.push_back(v);
  }
  return verdicts;
}

}  // namespace tavoli
