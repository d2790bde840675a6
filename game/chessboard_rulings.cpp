// The controller's side of the rulings on repeated positions and long
// games: the judge (board/judge.h) decides from the history, the controller
// ends the game, warns, and marks the cycle in the move list.
#include <QBrush>
#include <QColor>
#include <QListWidget>
#include <QPushButton>

#include "game/chessboard.h"
#include "game/userprompts.h"

namespace tavoli {
namespace {

// Marked move-list lines carry this flag, so tests and the view agree.
constexpr int RulingMarkRole = Qt::UserRole + 7;

QString sideName(Side side, bool revimg) {
  return (side == Top) != revimg ? ChessBoard::tr("Blue") : ChessBoard::tr("Red");
}

QString movesSpan(const Ruling& r) {
  return ChessBoard::tr("moves %1\u2013%2").arg(r.firstPly).arg(r.lastPly);
}

// The line that says what happened, for the log and the dialog.
QString rulingLine(const Ruling& r, bool revimg, int naturalLimit) {
  switch (r.kind) {
    case RulingKind::PerpetualCheck:
      return ChessBoard::tr("%1 loses: perpetual check (%2).").arg(sideName(*r.loser, revimg), movesSpan(r));
    case RulingKind::PerpetualChase:
      return ChessBoard::tr("%1 loses: perpetual chase (%2).").arg(sideName(*r.loser, revimg), movesSpan(r));
    case RulingKind::Repetition:
      return r.bothForced
                 ? ChessBoard::tr("Draw: the position repeated three times and both sides forced it (%1).")
                       .arg(movesSpan(r))
                 : ChessBoard::tr("Draw: the position repeated three times and neither side forced it (%1).")
                       .arg(movesSpan(r));
    case RulingKind::NaturalLimit:
      return ChessBoard::tr("Draw: %1 moves by each side without a capture (%2).").arg(naturalLimit).arg(movesSpan(r));
    case RulingKind::None:
      break;
  }
  return {};
}

}  // namespace

Board ChessBoard::startBoard() const {
  Board b = board;
  std::size_t captured = capturedPieces.size();
  for (std::size_t i = history.size(); i-- > 0;) {
    const Move& m = history[i].move;
    const auto ply = static_cast<std::int32_t>(i + 1);
    PieceCode restored = Empty;
    if (captured > 0 && capturedPieces[captured - 1].ply == ply && capturedPieces[captured - 1].square == m.to())
      restored = capturedPieces[--captured].code;
    b.at(m.from()) = b.at(m.to());
    b.at(m.to()) = restored;
  }
  return b;
}

Ruling ChessBoard::currentRuling(int occurrence) const {
  std::vector<Move> moves;
  moves.reserve(history.size());
  for (const HistoryEntry& e : history) moves.push_back(e.move);
  return judgeGame(startBoard(), state.firstMover, moves, JudgeOptions{settings_.naturalLimit, occurrence});
}

bool ChessBoard::applyRulings() {
  if (!settings_.rulings || history.empty()) return false;
  const Ruling ruling = currentRuling(3);
  if (ruling.decided()) {
    // Step 1: the game ends as it does when a King is taken.
    state.gameActive.store(false, std::memory_order_relaxed);
    thinkButton->setEnabled(false);
    setStatusText(1, tr("Game Over!"));
    // Step 2: the cycle's lines (not the natural limit's long stretch).
    markRulingRows(ruling);
    const QString line = rulingLine(ruling, settings_.revimg, settings_.naturalLimit);
    userPrompts().message(UserPrompts::Kind::Information, tr("Game Over: %1").arg(line));
    logInfo(line);
    return true;
  }
  // Step 3: one repetition before a losing ruling, a warning.
  const Ruling ahead = currentRuling(2);
  if (ahead.loser && (ahead.kind == RulingKind::PerpetualCheck || ahead.kind == RulingKind::PerpetualChase)) {
    const QString warning =
        tr("Warning: %1 repeats by %2 (%3); once more and %1 loses.")
            .arg(sideName(*ahead.loser, settings_.revimg),
                 ahead.kind == RulingKind::PerpetualCheck ? tr("perpetual check") : tr("perpetual chase"),
                 movesSpan(ahead));
    logInfo(warning);
    setStatusText(1, warning);
  }
  return false;
}

void ChessBoard::markRulingRows(const Ruling& ruling) {
  if (ruling.kind == RulingKind::NaturalLimit) return;
  for (int row = ruling.firstPly - 1; row < ruling.lastPly && row < historyList->count(); ++row) {
    QListWidgetItem* item = historyList->item(row);
    item->setData(RulingMarkRole, true);
    item->setBackground(QColor(255, 214, 153));
  }
}

void ChessBoard::remarkRulingRows() {
  // A rebuilt list (another notation, the book view) loses its items' marks;
  // a game that a ruling ended shows its cycle again.
  if (!settings_.rulings || history.empty() || state.gameActive.load(std::memory_order_relaxed)) return;
  const Ruling ruling = currentRuling(3);
  if (ruling.decided()) markRulingRows(ruling);
}

QList<int> ChessBoard::markedHistoryRows() const {
  QList<int> rows;
  for (int row = 0; row < historyList->count(); ++row) {
    if (historyList->item(row)->data(RulingMarkRole).toBool()) rows << row;
  }
  return rows;
}

void ChessBoard::clearRulingMarks() {
  for (int row = 0; row < historyList->count(); ++row) {
    QListWidgetItem* item = historyList->item(row);
    if (!item->data(RulingMarkRole).toBool()) continue;
    item->setData(RulingMarkRole, QVariant());
    item->setBackground(QBrush());
  }
}

}  // namespace tavoli
