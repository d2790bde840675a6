#include "game/analysistext.h"

#include "game/notation.h"
#include "game/usersettingrecord.h"

#include <QCoreApplication>

namespace tavoli {

MoveWriting moveWriting(const userSetting& settings, NotationStyle style) {
  MoveWriting w;
  w.bookFormat = settings.obformat;
  w.notation = notationByName(settings.movenotation.toStdString());
  // The move list writes "algebraic" as its own numbered words.
  if (w.notation == MoveNotation::Algebraic) w.notation.reset();
  w.style = style;
  w.revimg = settings.revimg;
  return w;
}

QString writtenMove(const MoveWriting& writing, const Board& before, const Move& move) {
  if (writing.bookFormat) return bookMoveText(move.from(), move.to());
  if (writing.notation) return QString::fromStdString(writeMove(*writing.notation, before, move, writing.style));
  return pieceName(move.piece, writing.revimg) + QLatin1Char(' ') + squareText(move.from()) + QLatin1String("->") +
         squareText(move.to());
}

QString writtenLine(const MoveWriting& writing, Board root, std::span<const Move> line) {
  QString text;
  for (const Move& m : line) {
    if (!onBoard(m.from()) || !onBoard(m.to()) || root.at(m.from()) != m.piece || m.piece == 0) break;
    if (!text.isEmpty()) text += QLatin1Char(' ');
    text += writtenMove(writing, root, m);
    applyMove(root, m);
  }
  return text;
}

double redPawns(const ReportedScore& score, Side toMove, Side red) {
  const double sign = toMove == red ? 1.0 : -1.0;
  if (score.mate) return sign * (score.value > 0 ? 100.0 : -100.0);
  return sign * score.value / 100.0;
}

QString redScoreText(const ReportedScore& score, Side toMove, Side red) {
  if (score.mate) {
    const bool moverWins = score.value > 0;
    const bool redWins = moverWins == (toMove == red);
    const int moves = score.value > 0 ? score.value : -score.value;
    return (redWins ? QCoreApplication::translate("AnalysisText", "Red mates in %1")
                    : QCoreApplication::translate("AnalysisText", "Blue mates in %1"))
        .arg(moves);
  }
  return QString::asprintf("%+.2f", redPawns(score, toMove, red));
}

}  // namespace tavoli
