#include "search/zobrist.h"

#include "search/random.h"

namespace tavoli {

ZobristTable zobristKeys{};

namespace {

[[nodiscard]] PieceCode signedLowByte(PieceCode code) { return static_cast<std::int8_t>(code & 0xFF); }

}  // namespace

void fillZobristKeys() {
  for (int code = 1; code <= 14; ++code) {
    for (int y = 1; y <= BoardHeight; ++y) {
      for (int x = 1; x <= BoardWidth; ++x) {
        zobristKeys[static_cast<std::size_t>(code)][static_cast<std::size_t>(cellIndex(x, y))] = random64();
      }
    }
  }
}

PositionKey computeKey(const Board& board) {
  PositionKey key = 0;
  for (int i = 0; i < BoardCells; ++i) {
    const PieceCode code = signedLowByte(board.cells[static_cast<std::size_t>(i)]);
    if (isPieceCode(code)) key ^= zobristKeys[static_cast<std::size_t>(code)][static_cast<std::size_t>(i)];
  }
  return key;
}

void toggleMoveKey(PositionKey& key, Square from, Square to, const Board& boardAfter, PieceCode captured) {
  const PieceCode mover = signedLowByte(boardAfter.at(to));
  if (isPieceCode(mover)) key ^= zobristKey(mover, from.X, from.Y) ^ zobristKey(mover, to.X, to.Y);
  captured = signedLowByte(captured);
  if (isPieceCode(captured)) key ^= zobristKey(captured, to.X, to.Y);
}

}  // namespace tavoli
