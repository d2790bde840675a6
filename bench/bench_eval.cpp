// Cost of one static evaluation, the searcher's work at every leaf.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/cmgenerator.h"
#include "board/kings.h"
#include "board/types.h"
#include "eval/varuvoeval.h"
#include "search/random.h"

namespace {

using namespace tavoli;

struct Leaf {
  Board board;
  Side side;
};

// Positions of random legal games from the opening (fixed seed), kept only
// when the evaluation runs to its end (no King en prise to the side to move):
// the common case at the leaves.
std::vector<Leaf> leaves(std::size_t wanted) {
  setRandomSeed(12345);
  auto gen = std::make_unique<CMgenerator>();
  MoveList list{};
  varuvoEval e;
  std::vector<Leaf> out;
  while (out.size() < wanted) {
    Board b = InitialBoard;
    Side side = Bottom;
    for (int ply = 0; ply < 120 && out.size() < wanted; ++ply) {
      const int n = gen->generateMoves(list, b, side);
      int legal[MaxMoves];
      int count = 0;
      for (int i = 1; i <= n; ++i) {
        const PieceCode captured = applyMove(b, list[i]);
        const auto king = findKing(b, side);
        if (king && !kingAttacked(b, *king, side) && captured != TopKing && captured != BottomKing) legal[count++] = i;
        undoMove(b, list[i], captured);
      }
      if (count == 0) break;
      (void)applyMove(b, list[legal[randomBelow(static_cast<std::uint32_t>(count))]]);
      side ^= 1;
      const std::int32_t score = e.evaluate(b, side);
      if (score != 30000 && score != -30000) out.push_back({b, side});
    }
  }
  return out;
}

void BM_EvaluateInitialBoard(benchmark::State& state) {
  varuvoEval e;
  for (auto _ : state) {
    benchmark::DoNotOptimize(e.evaluate(InitialBoard, Bottom));
  }
}
BENCHMARK(BM_EvaluateInitialBoard);

void BM_EvaluateGamePositions(benchmark::State& state) {
  const std::vector<Leaf> positions = leaves(1024);
  varuvoEval e;
  std::size_t i = 0;
  for (auto _ : state) {
    const Leaf& leaf = positions[i];
    benchmark::DoNotOptimize(e.evaluate(leaf.board, leaf.side));
    i = (i + 1) & (positions.size() - 1);  // a power of two: no division in the loop
  }
}
BENCHMARK(BM_EvaluateGamePositions);

}  // namespace

BENCHMARK_MAIN();
