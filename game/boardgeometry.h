#pragma once
// Pixels and squares: where a square's centre lies on the board canvas, where
// a control of a given size stands on a square, and which square a point is
// nearest to. The one pair of mapping functions every view caller uses.

#include <QPoint>
#include <QSize>
#include <optional>

#include "board/types.h"

namespace tavoli {

struct BoardGeometry {
  QPoint origin{30, 60};  // centre of square (1, 1)
  QSize pitch{60, 60};    // column and row distance

  [[nodiscard]] QPoint centre(Square s) const {
    return {origin.x() + (s.X - 1) * pitch.width(), origin.y() + (s.Y - 1) * pitch.height()};
  }
  // Top-left of a control of `size` standing on `s` (integer halves, as the
  // controls are placed everywhere).
  [[nodiscard]] QPoint placeFor(Square s, QSize size) const {
    const QPoint c = centre(s);
    return {c.x() - size.width() / 2, c.y() - size.height() / 2};
  }
};

// The square whose intersection is nearest to (x, y): each catches the points
// within half a pitch of it; nothing off the board. The half pitches and the
// origin are those a piece control carries.
[[nodiscard]] inline std::optional<Square> squareAt(int x, int y, int halfPitchX, int halfPitchY, int originX,
                                                    int originY) {
  const int dx = x - originX + halfPitchX;
  const int dy = y - originY + halfPitchY;
  const int column = dx >= 0 ? dx / (2 * halfPitchX) + 1 : 0;
  const int row = dy >= 0 ? dy / (2 * halfPitchY) + 1 : 0;
  if (!onBoard(column, row)) return std::nullopt;
  return Square{column, row};
}

}  // namespace tavoli
