#pragma once
// The opening book's move record and its four-character text: column letter
// and row digit of the source, then of the destination. Letters A..I stand for
// X = 1..9 (lower case read as upper case), digits 0..9 for Y = 1..10. The
// game layer's move list writes the same text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/types.h"

namespace tavoli {

// One book move. No piece code: the piece is whatever stands on the source.
struct BookMove {
  std::int32_t fromX = 0;
  std::int32_t fromY = 0;
  std::int32_t toX = 0;
  std::int32_t toY = 0;

  [[nodiscard]] constexpr Square from() const { return {fromX, fromY}; }
  [[nodiscard]] constexpr Square to() const { return {toX, toY}; }
  constexpr bool operator==(const BookMove&) const = default;
};

inline constexpr int BookMoveChars = 4;

// The four orientations of a line: 0 as written, 1 mirrored left-right,
// 2 turned top-bottom, 3 both. Each is its own inverse.
inline constexpr int BookSymmetries = 4;

[[nodiscard]] constexpr BookMove transformBookMove(BookMove m, int symmetry) {
  if (symmetry & 1) {
    m.fromX = 10 - m.fromX;
    m.toX = 10 - m.toX;
  }
  if (symmetry & 2) {
    m.fromY = 11 - m.fromY;
    m.toY = 11 - m.toY;
  }
  return m;
}

// Does a played move (source and destination) equal a book move?
[[nodiscard]] constexpr bool sameSquares(const Move& played, const BookMove& book) {
  return played.fromX == book.fromX && played.fromY == book.fromY && played.toX == book.toX && played.toY == book.toY;
}

// Four characters to a move; nothing unless every character is in its place
// and both squares are on the board.
[[nodiscard]] std::optional<BookMove> readBookMove(std::string_view text);

// The four characters of a move whose squares are on the board.
[[nodiscard]] std::string writeBookMove(const BookMove& move);
void appendBookMove(std::string& text, const BookMove& move);

}  // namespace tavoli
