// The controller's move history: the played moves and captured pieces, Undo
// (three per game), Redo from the moves cache, and Reverse.
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

#include "game/boardstate.h"
#include "game/gameanalysis.h"
#include "game/chessboard.h"
#include "game/gamereview.h"
#include "game/notation.h"
#include "game/tchessimage.h"
#include "game/userprompts.h"
#include "search/zobrist.h"

namespace tavoli {

void ChessBoard::appendHistory(const Move& move) {
  // Only the newest row stays selected.
  if (historyList->count() > 0) historyList->item(historyList->count() - 1)->setSelected(false);
  // The board before the move, for notations that name the piece by its file.
  Board before = board;
  // The move took a piece only if the newest capture carries the current ply. This means the move
  // has already been applied and plyCount advanced. The taken code is put back on the copy.
  const bool took = !capturedPieces.empty() && capturedPieces.back().ply == state.plyCount;
  undoMove(before, move, took ? capturedPieces.back().code : 0);
  historyList->addItem(historyLine(state.plyCount, before, move));
  historyList->setCurrentRow(historyList->count() - 1);
  // The stored key is the position key after the move.
  history.push_back(HistoryEntry{move, state.positionKey});
  clearHint();
  if (review_) review_->gameChanged();
}

bool ChessBoard::popHistory(Move& move) {
  // At the start of the game there is nothing to pop and false is returned.
  if (state.plyCount <= 0 || history.empty()) return false;
  thinkButton->setEnabled(true);
  // The last row and the last history entry go together, and plyCount steps back one. Analysis and
  // hint described the longer game, so both are cleared.
  if (historyList->count() > 0) delete historyList->takeItem(historyList->count() - 1);
  if (historyList->count() > 0) historyList->setCurrentRow(historyList->count() - 1);
  --state.plyCount;
  move = history.back().move;
  history.pop_back();
  gameAnalysis_->clear();
  clearHint();
  return true;
}

void ChessBoard::pushCaptured(PieceCode code, Square square, std::int32_t ply) {
  // The piece's key is XORed out of the position key as its entry is pushed. popCaptured XORs it
  // back in, so each push needs a matching pop.
  state.positionKey ^= zobristKey(code, square.X, square.Y);
  capturedPieces.push_back(CapturedEntry{code, square, ply});
}

void ChessBoard::popCaptured() {
  if (capturedPieces.empty()) return;
  const CapturedEntry e = capturedPieces.back();
  capturedPieces.pop_back();
  state.positionKey ^= zobristKey(e.code, e.square.X, e.square.Y);
}

bool ChessBoard::restoreCaptured(const Move& move, std::int32_t ply) {
  if (capturedPieces.empty()) return false;
  const CapturedEntry e = capturedPieces.back();
  // Only the newest capture can qualify, and only if it was made at this ply on the move's
  // destination.
  if (e.ply != ply || e.square != move.to() || !isPieceCode(e.code)) return false;
  for (TChessImage* control : pieceControls[static_cast<std::size_t>(e.code)]) {
    // The hidden control still standing on the capture square is the one that was taken there.
    if (!control->isHidden() || control->piece.position != e.square) continue;
    control->show();
    popCaptured();
    board.at(move.to()) = control->piece.code;
    return true;
  }
  return false;
}

void ChessBoard::clearHistory() {
  // Before the keys are redrawn: the analysis's worker reads them.
  gameAnalysis_->clear();
  history.clear();
  clearHint();
}

void ChessBoard::clearCaptured() { capturedPieces.clear(); }

void ChessBoard::undoMoves() {
  endReview();
  if (state.plyCount <= 0) {
    logInfo(tr("Back to Start. Undo N/A."));
    return;
  }
  if (state.aiThinking()) {
    logInfo(tr("Undo Disabled When AI is Thinking..."));
    return;
  }
  ++state.undoCount;
  // undoCount is raised before the test, so counts 1, 2 and 3 pass, leaving 2, 1 and 0. The fourth
  // attempt, and every later one until resetUndoLimit, is refused.
  if (state.undoCount >= 4) {
    userPrompts().message(UserPrompts::Kind::Warning, tr("Too many Undo-s. Sorry"));
    logInfo(tr("Only Maximum 3 UnDOs Per Game."));
    return;
  }
  logInfo(tr("You Have Used %1 UnDO (%2 Left).").arg(state.undoCount).arg(3 - state.undoCount));
  const Side lastMover = static_cast<Side>(sideToMove() ^ 1);
  // Against a single AI that moved last, two plies are taken back so the human's own move is
  // undone too. Otherwise only one ply is taken back.
  const int plies = !bothSidesAI() && isAISide(lastMover) ? 2 : 1;
  for (int i = 0; i < plies; ++i) {
    Move m;
    if (!popHistory(m)) continue;
    // popHistory has already stepped plyCount back, so plyCount + 1 is the ply on which the move
    // was played.
    const bool restored = restoreCaptured(m, state.plyCount + 1);
    // A restored capture has refilled the destination already.
    applyMove(reverseMove(m), !restored, true, true);
    // Undoing into a finished game makes it active again and clears the game-over text.
    if (!state.active()) {
      state.gameActive.store(true, std::memory_order_relaxed);
      setStatusText(1, QString());
    }
  }
  clearRulingMarks();
  logInfo(tr("Undo: %1 Ply.").arg(plies));
}

bool ChessBoard::redoMove() {
  endReview();
  // The cache is keyed by the current position before the lookup.
  movesCache->key = state.positionKey;
  const MovesCacheLookup seen = movesCache->lookup(sideToMove(), state.plyCount, board);
  // Redo needs a cached move for this exact position, side and ply.
  if (!seen.found || seen.plyDiffers) return false;
  TChessImage* control = controlAt(seen.from);
  if (control == nullptr) return false;
  // The piece's pixel place is saved as the drag origin that movePiece measures from.
  control->savedLeft = control->x();
  control->savedTop = control->y();
  return movePiece(control, seen.to, false);
}

void ChessBoard::resetUndoLimit() {
  state.undoCount = 0;
  logInfo(tr("Undo Limit Reset."));
}

void ChessBoard::reverseBoard() {
  endReview();
  if (state.aiThinking()) {
    logInfo(tr("Reverse Disabled When AI is Thinking..."));
    return;
  }
  if (!state.active()) {
    logInfo(tr("Reverse Disabled When Game Disabled..."));
    return;
  }
  if (isCheckmated(Top) || isCheckmated(Bottom)) {
    logInfo(tr("Reverse Disabled When The Game is Over."));
    return;
  }
  const auto swapColour = [](PieceCode c) -> PieceCode {
    // Codes 1–7 and 8–14 are the two sides' sets. A piece maps to the same piece in the other set,
    // and any other code maps to empty.
    if (c >= 1 && c <= 7) return c + 7;
    if (c >= 8 && c <= 14) return c - 7;
    return 0;
  };
  Board turned{};
  for (int y = 1; y <= 10; ++y)
    for (int x = 1; x <= 9; ++x) turned.at(x, y) = swapColour(board.at(10 - x, 11 - y));
  // Either way, the side handed to loadState is the one opposite the current mover, matching the
  // swapped colours, since a load makes firstMover the side to move.
  if (sideToMove() == state.firstMover) state.firstMover = static_cast<Side>(state.firstMover ^ 1);
  // Reloading from text resets the history, the captures and the undo count.
  loadState(boardStateText(turned, state.firstMover), false);
}

}  // namespace tavoli
