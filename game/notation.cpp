#include "game/notation.h"

#include <QCoreApplication>
#include <array>

namespace tavoli {
namespace {

// Whole names, colour and kind together, so each language can order and
// join the words its own way. Indexed by kind; row 0 is blue, row 1 red.
constexpr std::array<std::array<const char*, 8>, 2> PieceNames = {{
    {"", QT_TRANSLATE_NOOP("Notation", "Blue King"), QT_TRANSLATE_NOOP("Notation", "Blue Tank"),
     QT_TRANSLATE_NOOP("Notation", "Blue Horse"), QT_TRANSLATE_NOOP("Notation", "Blue Cannon"),
     QT_TRANSLATE_NOOP("Notation", "Blue Guard"), QT_TRANSLATE_NOOP("Notation", "Blue Elephant"),
     QT_TRANSLATE_NOOP("Notation", "Blue Soldier")},
    {"", QT_TRANSLATE_NOOP("Notation", "Red King"), QT_TRANSLATE_NOOP("Notation", "Red Tank"),
     QT_TRANSLATE_NOOP("Notation", "Red Horse"), QT_TRANSLATE_NOOP("Notation", "Red Cannon"),
     QT_TRANSLATE_NOOP("Notation", "Red Guard"), QT_TRANSLATE_NOOP("Notation", "Red Elephant"),
     QT_TRANSLATE_NOOP("Notation", "Red Soldier")},
}};

QChar columnLetter(int x) { return QChar(static_cast<char16_t>(64 + x)); }
QChar rowDigit(int y) { return QChar(static_cast<char16_t>(47 + y)); }

}  // namespace

QString pieceName(PieceCode code, bool revimg, Wording wording) {
  if (!isPieceCode(code)) return {};
  const bool blue = (sideOf(code) == Top) != revimg;
  // Without an installed catalogue (the command line, an English window)
  // the translation is the English name itself.
  const char* name = PieceNames[blue ? 0 : 1][kindOf(code)];
  return wording == Wording::English ? QLatin1String(name) : QCoreApplication::translate("Notation", name);
}

QString squareText(Square square) {
  return QLatin1Char('(') + QString::number(square.X) + QLatin1Char(',') + QString::number(square.Y) +
         QLatin1Char(')');
}

QString moveText(int ply, const Move& move, bool revimg, Wording wording) {
  return QString::number(ply) + QLatin1Char('.') + pieceName(move.piece, revimg, wording) + QLatin1Char('\t') +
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
