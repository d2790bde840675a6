#include "search/tmoveshash.h"

#include <cstdlib>

namespace tavoli {

namespace {

[[nodiscard]] std::uint8_t packSquare(std::int32_t x, std::int32_t y) {
  return static_cast<std::uint8_t>(((x & 15) << 4) | (y & 15));
}

[[nodiscard]] Square unpackSquare(std::uint8_t b) { return {b >> 4, b & 15}; }

}  // namespace

TMovesHash::TMovesHash() {
  auto* bottom = static_cast<TMOVECACHE*>(std::calloc(Entries, sizeof(TMOVECACHE)));
  auto* top = static_cast<TMOVECACHE*>(std::calloc(Entries, sizeof(TMOVECACHE)));
  if (bottom == nullptr || top == nullptr) {
    std::free(bottom);
    std::free(top);
    return;
  }
  tables[Bottom] = bottom;
  tables[Top] = top;
}

TMovesHash::~TMovesHash() {
  std::free(tables[0]);
  std::free(tables[1]);
}

void TMovesHash::store(Side side, const Move& move, bool byAI, std::int32_t plyBefore) {
  if (!hasTables()) return;
  TMOVECACHE& e = tables[side & 1][static_cast<std::uint32_t>(key) & SlotMask];
  for (std::size_t i = 0; i < 8; ++i) e.bytes[i] = static_cast<std::uint8_t>(key >> (8 * i));
  e.bytes[8] = packSquare(move.fromX, move.fromY);
  e.bytes[9] = packSquare(move.toX, move.toY);
  e.bytes[10] = static_cast<std::uint8_t>((byAI ? 128 : 0) | (plyBefore & 127));
}

MovesCacheLookup TMovesHash::lookup(Side side, std::int32_t plyNow, const Board& board) const {
  MovesCacheLookup r;
  if (!hasTables()) return r;
  const TMOVECACHE& e = tables[side & 1][static_cast<std::uint32_t>(key) & SlotMask];
  r.plyDiffers = (e.bytes[10] & 127) != (plyNow & 127);
  if (e.key() != key) return r;
  r.from = unpackSquare(e.bytes[8]);
  r.to = unpackSquare(e.bytes[9]);
  r.byAI = (e.bytes[10] & 128) != 0;
  if (!onBoard(r.from) || !onBoard(r.to)) return r;
  const PieceCode mover = board.at(r.from);
  if (mover == 0 || sideOf(mover) != side) return r;
  const PieceCode target = board.at(r.to);
  r.found = target == 0 || sideOf(target) != side;
  return r;
}

}  // namespace tavoli
