// Move generation and the legality test as a whole: perft from the opening.
// Compare with `go perft 5` of another engine on the same machine.

#include <benchmark/benchmark.h>

#include "board/cmgenerator.h"
#include "board/perft.h"

namespace {

void BM_PerftOpening(benchmark::State& state) {
  tavoli::CMgenerator gen;
  const int depth = static_cast<int>(state.range(0));
  std::uint64_t leaves = 0;
  for (auto _ : state) {
    tavoli::Board board = tavoli::InitialBoard;
    leaves = tavoli::perft(gen, board, tavoli::Bottom, depth);
    benchmark::DoNotOptimize(leaves);
  }
  state.counters["leaves"] = static_cast<double>(leaves);
  state.counters["leaves/s"] =
      benchmark::Counter(static_cast<double>(leaves) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_PerftOpening)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
