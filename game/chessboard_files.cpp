// The controller's board-state files, the plain-text history and the move
// list's two notations and clipboard copy.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "board/fen.h"
#include "game/boardstate.h"
#include "game/chessboard.h"
#include "game/notation.h"
#include "game/tchessimage.h"
#include "game/userprompts.h"
#include "search/zobrist.h"

namespace tavoli {

namespace {

// The filter is shared by the load and save dialogs, so both offer and name the same file type.
QString stateFilter() { return ChessBoard::tr("Chess Board State (*.cbs)"); }

}  // namespace

bool ChessBoard::loadState(const QString& source, bool fromFile, bool startPlay) {
  // Any review ends before the board can be replaced, whether or not the load then succeeds.
  endReview();
  // The source is a file path when fromFile is true, and the board-state text itself otherwise;
  // reverseBoard and startFromRecord pass text.
  const std::optional<BoardState> read = fromFile ? readBoardStateFile(source) : parseBoardState(source);
  // A failed read or an invalid placement returns here, before anything below has touched the
  // current game, so that game stays as it was.
  if (!read || !hasValidPlacements(read->board)) {
    userPrompts().message(UserPrompts::Kind::Error, tr("File corrupted or Game Board State not Valid!"));
    return false;
  }
  abandonTurn();
  board = read->board;
  state.firstMover = read->side;
  // The loaded position starts a fresh count: plies from zero and the undo budget back to its full
  // three.
  state.plyCount = 0;
  state.undoCount = 0;
  thinkButton->setEnabled(true);
  clearHistory();
  clearCaptured();
  // Only a file load records its name. Text loads leave currentGameFile alone, and startFromRecord
  // clears it itself.
  if (fromFile) state.currentGameFile = source;
  // Every control of all 14 piece codes is hidden and sent home first. The scan below then shows
  // only as many as the new board needs.
  for (int code = 1; code <= 14; ++code) {
    for (TChessImage* control : pieceControls[static_cast<std::size_t>(code)]) {
      control->hide();
      control->piece.position = control->piece.home;
      placeOn(control, control->piece.position);
    }
  }
  state.gameActive.store(true, std::memory_order_relaxed);
  historyList->clear();
  state.checkState = NoCheck;
  // The position is compared square by square with InitialBoard to tell whether this is the
  // standard opening.
  state.fromStartPosition = board == InitialBoard;
  // The keys are filled before the position key is computed from the new board.
  fillZobristKeys();
  state.positionKey = computeKey(board);
  setStatusText(1, turnText());
  depthLabel->clear();
  // Each occupied square takes the first still-hidden control of its code. A square gets no
  // control once all controls of that code are already shown.
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 9; ++x) {
      const PieceCode c = board.at(x, y);
      if (!isPieceCode(c)) continue;
      for (TChessImage* control : pieceControls[static_cast<std::size_t>(c)]) {
        if (!control->isHidden()) continue;
        control->show();
        control->piece.position = Square{x, y};
        placeOn(control, control->piece.position);
        // Only one control serves each square, so the search stops at the first match.
        break;
      }
    }
  }
  // After the pieces stand where they belong: the check test walks them.
  updateEvalBar();
  fromMarker->hide();
  toMarker->hide();
  setStatusText(0, QString());
  emit viewChanged();
  // With startPlay false, as startFromRecord calls it, the caller replays moves before any turn
  // starts.
  if (startPlay) startTurn(state.firstMover);
  return true;
}

bool ChessBoard::loadStateDialog(QString& name) {
  // A name that is already given is loaded directly, with no dialog and no log line.
  if (!name.isEmpty()) return loadState(name, true);
  const QString chosen = userPrompts().openFileName(
      {tr("Load From *.cbs to current board..."), stateFilter(), QStringLiteral("cbs")});
  if (chosen.isEmpty()) return false;
  // The chosen path is written back to the caller before loading, so it stays in name even when
  // the load fails.
  name = chosen;
  if (!loadState(name, true)) return false;
  logInfo(tr("Game Loaded: %1").arg(name));
  return true;
}

bool ChessBoard::saveState(const QString& name) {
  // A board whose King has been taken cannot be saved. On a failed write, currentGameFile keeps
  // its old value.
  if (findDeadKing()) {
    userPrompts().message(UserPrompts::Kind::Error, tr("Chess State with King dead not Allowed to save."));
    return false;
  }
  QString reason;
  const bool written = writeBoardStateFile(name, board, sideToMove(), &reason);
  if (written) {
    state.currentGameFile = name;
  } else {
    userPrompts().message(UserPrompts::Kind::Error, notWrittenText(name, reason));
  }
  return written;
}

bool ChessBoard::saveStateAs() {
  // Cancelling the dialog returns false without any message.
  if (findDeadKing()) {
    userPrompts().message(UserPrompts::Kind::Error, tr("Chess State with King dead not Allowed to save."));
    return false;
  }
  const QString file =
      userPrompts().saveFileName({tr("Save Current Board as *.cbs"), stateFilter(), QStringLiteral("cbs")});
  if (file.isEmpty()) return false;
  QString reason;
  const bool written = writeBoardStateFile(file, board, sideToMove(), &reason);
  if (written) {
    state.currentGameFile = file;
  } else {
    // The old file, if any, is as it was: the write never replaced it.
    userPrompts().message(UserPrompts::Kind::Error, notWrittenText(file, reason));
    logInfo(tr("Game Not Saved: %1").arg(file));
  }
  return written;
}

bool ChessBoard::saveHistoryText() {
  const QString file = userPrompts().saveFileName({tr("Save Chess Move History as plain text..."),
                                                   tr("Plain History Text (*.txt)"),
                                                   QStringLiteral("txt")});
  // A cancelled dialog is the only case that returns false.
  if (file.isEmpty()) return false;
  QString reason;
  // The file gets historyFileLines, in English wording, which need not match what the list shows.
  if (!writeHistoryTextFile(file, historyFileLines(), &reason)) {
    // Not a silent success: the user chose a file and nothing was written.
    userPrompts().message(UserPrompts::Kind::Error, notWrittenText(file, reason));
    logInfo(tr("History Text Not Saved: %1").arg(file));
    return true;
  }
  userPrompts().message(UserPrompts::Kind::Information, tr("%1 Saved.").arg(file));
  logInfo(tr("History Text Saved: %1").arg(file));
  return true;
}

// The rows are taken as the list shows them, one string per row, in whatever notation or book view
// it currently holds.
QStringList ChessBoard::historyLines() const {
  QStringList lines;
  lines.reserve(historyList->count());
  for (int i = 0; i < historyList->count(); ++i) lines << historyList->item(i)->text();
  return lines;
}

QStringList ChessBoard::historyFileLines() const {
  QStringList lines = historyLines();
  // When the list and the history differ in length, the shown lines are written unchanged.
  if (lines.size() != static_cast<qsizetype>(history.size())) return lines;
  // Only lines the list shows unchanged are replaced, so anything else a line
  // carries stays as it is.
  const std::vector<Board> boards = gameBoards();
  for (std::size_t i = 0; i < history.size(); ++i) {
    const int ply = static_cast<int>(i) + 1;
    QString& line = lines[static_cast<qsizetype>(i)];
    // For example, if row 3 equals historyLine(3, ...) in the interface's wording, it is rewritten
    // with the same board and move in English.
    if (line == historyLine(ply, boards[i], history[i].move))
      line = historyLine(ply, boards[i], history[i].move, Wording::English);
  }
  return lines;
}

void ChessBoard::showHistoryAsBook() {
  // Nothing changes before the first move. Otherwise every row is rebuilt as book text, with
  // repainting held off while the list refills.
  if (state.plyCount == 0 || history.empty()) return;
  historyList->setUpdatesEnabled(false);
  historyList->clear();
  for (const HistoryEntry& e : history) historyList->addItem(bookMoveText(e.move.from(), e.move.to()));
  // Clearing the list drops the ruling marks, so they are put back.
  remarkRulingRows();
  historyList->setUpdatesEnabled(true);
}

// Each row is rebuilt through historyLine, so a change to the notation settings shows on every
// line.
void ChessBoard::showHistoryAsText() {
  historyList->setUpdatesEnabled(false);
  historyList->clear();
  const std::vector<Board> boards = gameBoards();
  for (std::size_t i = 0; i < history.size(); ++i) {
    historyList->addItem(historyLine(static_cast<int>(i) + 1, boards[i], history[i].move));
  }
  remarkRulingRows();
  historyList->setUpdatesEnabled(true);
}

void ChessBoard::copyHistoryToClipboard() {
  // The shown lines are formatted according to obformat.
  QGuiApplication::clipboard()->setText(historyClipboardText(historyLines(), settings_.obformat));
}

}  // namespace tavoli
