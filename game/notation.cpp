#include "game/notation.h"

#include <array>

namespace tavoli {
namespace {

constexpr std::array<const char*, 8> KindWords = {"", "King", "Tank", "Horse", "Cannon", "Guard", "Elephant",
                                                  "Soldier"};

QChar columnLetter(int x) { return QChar(static_cast<char16_t>(64 + x)); }
QChar rowDigit(int y) { return QChar(static_cast<char16_t>(47 + y)); }

}  // namespace

QString pieceName(PieceCode code, bool revimg) {
  if (!isPieceCode(code)) return {};
  const bool blue = (sideOf(code) == Top) != revimg;
  return QLatin1String(blue ? "Blue " : "Red ") + QLatin1String(KindWords[kindOf(code)]);
}

QString squareText(Square square) {
  return QLatin1Char('(') + QString::number(square.X) + QLatin1Char(',') + QString::number(square.Y) +
         QLatin1Char(')');
}

QString moveText(int ply, const Move& move, bool revimg) {
  return QString::number(ply) + QLatin1Char('.') + pieceName(move.piece, revimg) + QLatin1Char('\t') +
         squareText(move.from()) + QLatin1String("->") + squareText(move.to());
}

QString bookMoveText(Square from, Square to) {
  QString text(4, Qt::Uninitialized);
  text[0] = columnLetter(from.X);
  text[1] = rowDigit(from.Y);
  text[2] = columnLetter(to.X);
  text[3] = rowDigit(to.Y);
  return text;
}

QString historyText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QLatin1String("\r\n");
  return text;
}

QString compactBookLines(const QString& text) {
  QString packed;
  packed.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
    if (text[i].unicode() >= u'0') {
      // A move cut short at the end of the text keeps what there is.
      packed += QStringView(text).mid(i, 4);
      i += 4;
    } else {
      ++i;
    }
  }
  return packed;
}

QString historyClipboardText(const QStringList& lines, bool bookFormat) {
  const QString text = historyText(lines);
  return bookFormat ? compactBookLines(text) : text;
}

}  // namespace tavoli
