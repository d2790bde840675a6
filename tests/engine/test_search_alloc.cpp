// A program of its own: it replaces the global operator new to count the
// allocations made while the searcher runs.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "board/cmgenerator.h"
#include "eval/varuvoeval.h"
#include "search/chess_alphabeta.h"
#include "search/random.h"
#include "search/zobrist.h"

namespace {
// Counting is switched on only around the measured searches, so allocations made by the test
// framework or while building the engine are not counted.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Counts the request only while counting is on, then asks malloc for at least one byte so that a
// zero-size request still gets its own non-null pointer; on failure it throws bad_alloc, as a
// throwing operator new must.
void* allocate(std::size_t size) {
  if (counting.load()) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

// All four allocating forms and all four deletes are replaced, so every default new or delete in
// the program goes through malloc and free and each allocation is paired with a matching release.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The nothrow forms count in the same way but return null on failure instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting.load()) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (counting.load()) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tavoli {
namespace {

struct ModeCase {
  const char* name;
  SearchOptions options;
};

// Each option set runs iterative deepening over depths 1 to 4 from the initial board, and no heap
// allocation may happen anywhere inside those searches.
TEST(SearchAllocations, NoneDuringRootSearches) {
  const ModeCase cases[] = {
      {"mtd", {true, true, true, false, 50}},
      {"plain, no table", {true, false, false, false, 50}},
      {"aspiration", {true, true, false, true, 50}},
  };
  // Engine objects, seed and key table are all set up before counting starts, so their own
  // allocations do not count.
  auto generator = std::make_unique<CMgenerator>();
  auto evaluator = std::make_unique<varuvoEval>();
  auto searcher = std::make_unique<Chess_AlphaBeta>();
  searcher->setGenerator(generator.get());
  searcher->setEvaluator(evaluator.get());
  setRandomSeed(1);
  fillZobristKeys();
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    searcher->setOptions(c.options);
    searcher->clearHistoryTable();
    searcher->resetBestMove();
    searcher->setSide(Bottom);
    std::int32_t score = 0;
    allocations = 0;
    counting = true;
    for (int depth = 1; depth <= 4; ++depth) {
      searcher->setDepth(depth);
      searcher->search(InitialBoard, score);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    // Requiring more than 100 nodes keeps a search that quits early from passing just because it
    // did no work.
    EXPECT_GT(searcher->getNodes(), 100u);
  }
}

}  // namespace
}  // namespace tavoli
