#pragma once
// What the search reads from the game it serves: the two flags the main
// thread uses to end a search, and the keys of the positions played so far.
// The game layer owns the real instances and hands the searcher pointers or
// views; the engine never sees the game itself.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>

#include "search/zobrist.h"

namespace tavoli {

// Polled with relaxed loads at every node: lock-free, and free of data races.
struct SearchFlags {
  std::atomic<bool> stopSearch{false};  // set by the think timer when time is up
  std::atomic<bool> aiThinking{false};  // cleared by the controller to abandon a turn

  [[nodiscard]] bool halted() const {
    return stopSearch.load(std::memory_order_relaxed) || !aiThinking.load(std::memory_order_relaxed);
  }
};

// The position keys after each ply of the game, oldest first, and the game's
// ply count. The view must stay valid while a search runs; the controller does
// not change its history then (the game commands are locked).
struct GameKeys {
  std::span<const PositionKey> keys{};
  std::int32_t plyCount = 0;

  // How many entries a repetition test may visit.
  [[nodiscard]] std::int32_t usable() const {
    return std::min<std::int32_t>(plyCount, static_cast<std::int32_t>(keys.size()));
  }
};

}  // namespace tavoli
