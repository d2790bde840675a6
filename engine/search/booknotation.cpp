#include "search/booknotation.h"

namespace tavoli {
namespace {

// Letters are read without regard to case; anything past "I" is off the board.
std::optional<std::int32_t> columnOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'I') return std::nullopt;
  return c - 'A' + 1;
}

std::optional<std::int32_t> rowOf(char c) {
  if (c < '0' || c > '9') return std::nullopt;
  return c - '0' + 1;
}

char columnLetter(std::int32_t x) { return static_cast<char>('A' + x - 1); }
char rowDigit(std::int32_t y) { return static_cast<char>('0' + y - 1); }

}  // namespace

std::optional<BookMove> readBookMove(std::string_view text) {
  if (text.size() != BookMoveChars) return std::nullopt;
  const auto fx = columnOf(text[0]);
  const auto fy = rowOf(text[1]);
  const auto tx = columnOf(text[2]);
  const auto ty = rowOf(text[3]);
  if (!fx || !fy || !tx || !ty) return std::nullopt;
  return BookMove{*fx, *fy, *tx, *ty};
}

void appendBookMove(std::string& text, const BookMove& move) {
  text += columnLetter(move.fromX);
  text += rowDigit(move.fromY);
  text += columnLetter(move.toX);
  text += rowDigit(move.toY);
}

std::string writeBookMove(const BookMove& move) {
  std::string text;
  text.reserve(BookMoveChars);
  appendBookMove(text, move);
  return text;
}

}  // namespace tavoli
