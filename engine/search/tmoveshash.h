#pragma once
// The moves cache: per position and side to move, the last move played there.
// It serves the AI's cached move, Redo and the move-repetition warning. Owned
// by the game controller for the whole run; written on the main thread, read
// by the thinking thread only while the game commands are locked.

#include <array>
#include <cstdint>

#include "board/types.h"
#include "search/zobrist.h"

namespace tavoli {

// One packed 11-byte entry:
//   bytes 0..7  position key before the move, low byte first
//   byte 8      fromX in the high nibble, fromY in the low nibble
//   byte 9      toX in the high nibble, toY in the low nibble
//   byte 10     bit 7: played by the AI; bits 0..6: plies before the move mod 128
// A zero nibble is never written by a real move and reads back off the board.
struct TMOVECACHE {
  std::array<std::uint8_t, 11> bytes;

  [[nodiscard]] PositionKey key() const {
    PositionKey k = 0;
    for (int i = 7; i >= 0; --i) k = (k << 8) | bytes[static_cast<std::size_t>(i)];
    return k;
  }
};
static_assert(sizeof(TMOVECACHE) == 11);

struct MovesCacheLookup {
  bool found = false;
  bool plyDiffers = false;  // set whether or not the entry was found
  Square from{};            // the rest only when the stored key matched
  Square to{};
  bool byAI = false;
};

class TMovesHash {
 public:
  static constexpr std::uint32_t Entries = 1u << 21;
  static constexpr std::uint32_t SlotMask = Entries - 1;

  // Both tables zero-filled; without memory the cache stays empty and every
  // store and lookup does nothing (hasTables() is false).
  TMovesHash();
  ~TMovesHash();
  TMovesHash(const TMovesHash&) = delete;
  TMovesHash& operator=(const TMovesHash&) = delete;

  [[nodiscard]] bool hasTables() const { return tables[0] != nullptr; }

  // Under `key`, the position before the move, and the side that moved.
  void store(Side side, const Move& move, bool byAI, std::int32_t plyBefore);
  [[nodiscard]] MovesCacheLookup lookup(Side side, std::int32_t plyNow, const Board& board) const;

  [[nodiscard]] const TMOVECACHE& entry(Side side) const {
    return tables[side][static_cast<std::uint32_t>(key) & SlotMask];
  }

  PositionKey key = 0;

 private:
  TMOVECACHE* tables[2] = {nullptr, nullptr};  // by side flag: 0 Bottom, 1 Top
};

}  // namespace tavoli
