#pragma once
// The transposition table of one root search: two flat arrays of 2^21 entries,
// one per side to move (keys carry no side term), slot = low 21 key bits.
// Every store overwrites its slot; there is no replacement policy, no aging
// and no move. Created and freed by the root search on the thinking thread.

#include <atomic>
#include <cstdint>

#include "board/types.h"
#include "search/zobrist.h"

namespace tavoli {

enum TTBound : std::int32_t { exact = 0, upperBound = 1, lowerBound = 2 };

// 20 bytes: the key as two 32-bit halves keeps the record free of padding.
struct TCACHE {
  std::uint32_t keyLow;
  std::uint32_t keyHigh;
  std::int32_t bound;
  std::int32_t depth;
  std::int32_t score;
};
static_assert(sizeof(TCACHE) == 20);

// True while the latest transposition table has tables; the search probes and
// stores only then. Written and read by the thinking thread.
extern std::atomic<bool> ttInUse;

class TT {
 public:
  static constexpr std::uint32_t Entries = 1u << 21;
  static constexpr std::uint32_t SlotMask = Entries - 1;

  // With tables, both arrays come zero-filled straight from the allocator
  // (untouched pages cost nothing). When memory is short the table ends up
  // without tables, which hasTables() reports.
  explicit TT(bool withTables);
  ~TT();
  TT(const TT&) = delete;
  TT& operator=(const TT&) = delete;

  [[nodiscard]] bool hasTables() const { return tables[0] != nullptr; }

  // The stored score when the slot holds this key at depth >= d and its bound
  // allows it against (alpha, beta).
  [[nodiscard]] bool probe(Side side, std::int32_t d, std::int32_t alpha, std::int32_t beta,
                           std::int32_t& score) const {
    const TCACHE& e = tables[side][static_cast<std::uint32_t>(key) & SlotMask];
    if (e.depth < d || e.keyLow != static_cast<std::uint32_t>(key) ||
        e.keyHigh != static_cast<std::uint32_t>(key >> 32))
      return false;
    if (e.bound == exact || (e.bound == upperBound && e.score <= alpha) ||
        (e.bound == lowerBound && e.score >= beta)) {
      score = e.score;
      return true;
    }
    return false;
  }

  void store(Side side, std::int32_t bound, std::int32_t depth, std::int32_t score) {
    TCACHE& e = tables[side][static_cast<std::uint32_t>(key) & SlotMask];
    e = TCACHE{static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), bound, depth, score};
  }

  // The slot a key maps to, for tests and prefetching.
  [[nodiscard]] const TCACHE& entry(Side side) const {
    return tables[side][static_cast<std::uint32_t>(key) & SlotMask];
  }

  PositionKey key = 0;

 private:
  TCACHE* tables[2] = {nullptr, nullptr};  // by side flag: 0 Bottom, 1 Top
};

}  // namespace tavoli
