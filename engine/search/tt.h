#pragma once
// The transposition table of one root search: two flat arrays of 2^21 entries,
// one per side to move (keys carry no side term), slot = low 21 key bits.
// Every store overwrites its slot; there is no replacement policy, no aging
// and no move. Created and ended by the root search on the thinking thread.
//
// A new table reads as zero-filled. Its arrays are either allocated for it
// (calloc: fresh zero pages, paid for only where the search touches them) or
// borrowed from a TTStorage that the searcher keeps between root searches;
// then every entry carries the number of the table that wrote it, and an
// entry written by an earlier table reads as zero. Starting a table thus
// costs nothing at all, however short the search.

#include <atomic>
#include <cstdint>

#include "board/types.h"
#include "search/zobrist.h"

namespace tavoli {

enum TTBound : std::int32_t { exact = 0, upperBound = 1, lowerBound = 2 };

// The entry as the search sees it: key (low word, then high word), bound,
// depth, score.
struct TCACHE {
  std::uint32_t keyLow;
  std::uint32_t keyHigh;
  std::int32_t bound;
  std::int32_t depth;
  std::int32_t score;
};

// The entry as stored: 16 bytes, four to a cache line. `meta` packs the bound
// (bits 0..1), the depth 0..256 (bits 2..10) and the number of the table that
// wrote the slot (bits 11..31).
struct TTSlot {
  std::uint64_t key;
  std::int32_t score;
  std::uint32_t meta;
};
static_assert(sizeof(TTSlot) == 16);

// True while the latest transposition table has tables; the search probes and
// stores only then. Written and read by the thinking thread.
extern std::atomic<bool> ttInUse;

// Table memory kept across root searches. Owned by the searcher; allocated
// on first use; one table at a time may borrow it.
class TTStorage {
 public:
  TTStorage() = default;
  ~TTStorage();
  TTStorage(const TTStorage&) = delete;
  TTStorage& operator=(const TTStorage&) = delete;

 private:
  friend class TT;
  TTSlot* tables[2] = {nullptr, nullptr};
  std::uint32_t lastStamp = 0;
};

class TT {
 public:
  static constexpr std::uint32_t Entries = 1u << 21;
  static constexpr std::uint32_t SlotMask = Entries - 1;
  static constexpr std::uint32_t StampShift = 11;
  static constexpr std::uint32_t StampLimit = 1u << (32 - StampShift);

  // Without storage the arrays are allocated for this table alone. When
  // memory is short the table ends up without tables (hasTables() false).
  explicit TT(bool withTables, TTStorage* storage = nullptr);
  ~TT();
  TT(const TT&) = delete;
  TT& operator=(const TT&) = delete;

  [[nodiscard]] bool hasTables() const { return tables[0] != nullptr; }

  // The stored score when the slot holds this key at depth >= d and its bound
  // allows it against (alpha, beta).
  [[nodiscard]] bool probe(Side side, std::int32_t d, std::int32_t alpha, std::int32_t beta,
                           std::int32_t& score) const {
    const TTSlot& e = tables[side][static_cast<std::uint32_t>(key) & SlotMask];
    const std::uint32_t meta = e.meta;
    if ((meta >> StampShift) != stamp) return probeUnwritten(d, score);
    const auto depth = static_cast<std::int32_t>((meta >> 2) & 511);
    if (depth < d || e.key != key) return false;
    const std::uint32_t bound = meta & 3;
    if (bound == exact || (bound == upperBound && e.score <= alpha) || (bound == lowerBound && e.score >= beta)) {
      score = e.score;
      return true;
    }
    return false;
  }

  // depth is 0..256, as every search depth.
  void store(Side side, std::int32_t bound, std::int32_t depth, std::int32_t score) {
    TTSlot& e = tables[side][static_cast<std::uint32_t>(key) & SlotMask];
    e.key = key;
    e.score = score;
    e.meta = (stamp << StampShift) | ((static_cast<std::uint32_t>(depth) & 511) << 2) |
             (static_cast<std::uint32_t>(bound) & 3);
  }

  // Starts loading the slot of a position the search is about to enter.
  void prefetch(Side side, PositionKey k) const {
    if (tables[side] != nullptr) __builtin_prefetch(&tables[side][static_cast<std::uint32_t>(k) & SlotMask]);
  }

  // The entry the current key maps to, as this table reads it.
  [[nodiscard]] TCACHE entry(Side side) const {
    const TTSlot& e = tables[side][static_cast<std::uint32_t>(key) & SlotMask];
    if ((e.meta >> StampShift) != stamp) return TCACHE{0, 0, exact, 0, 0};
    return TCACHE{static_cast<std::uint32_t>(e.key), static_cast<std::uint32_t>(e.key >> 32),
                  static_cast<std::int32_t>(e.meta & 3), static_cast<std::int32_t>((e.meta >> 2) & 511), e.score};
  }

  PositionKey key = 0;

 private:
  // A slot this table has not written reads as key 0, exact, depth 0, score 0.
  [[nodiscard]] bool probeUnwritten(std::int32_t d, std::int32_t& score) const {
    if (d > 0 || key != 0) return false;
    score = 0;
    return true;
  }

  TTSlot* tables[2] = {nullptr, nullptr};  // by side flag: 0 Bottom, 1 Top
  std::uint32_t stamp = 0;
  bool ownsTables = false;
};

}  // namespace tavoli
