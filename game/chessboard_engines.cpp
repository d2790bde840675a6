// Another program's UCI engine playing a side: its turn takes the place of
// our AI's worker, and everything around the turn (locked commands, the
// slide, markers, sounds, the log, auto play) is the same.

#include <QLabel>
#include <QPushButton>

#include "game/chessboard.h"
#include "game/handover.h"
#include "game/notation.h"
#include "game/tchessimage.h"
#include "game/thinkingmachine.h"
#include "game/uciclient.h"
#include "game/userprompts.h"

namespace tavoli {

// Setting the player a seat already has changes nothing. Otherwise a turn waiting on this side's
// engine is abandoned, and the old process is retired, so the next turn for this side starts the
// new player afresh, or our own AI when `player` is empty.
void ChessBoard::setEnginePlayer(Side side, const std::optional<EnginePlayer>& player) {
  EngineSeat& seat = engineSeats_[static_cast<std::size_t>(side)];
  if (seat.player == player) return;
  if (engineTurn_ == side) abandonTurn();
  retireEngine(side);
  seat.player = player;
}

UciClient* ChessBoard::engineClient(Side side) const {
  const EngineSeat& seat = engineSeats_[static_cast<std::size_t>(side)];
  // The QPointer goes null once the client object is gone, so a destroyed client reads as none.
  return seat.client.isNull() ? nullptr : seat.client.data();
}

void ChessBoard::retireEngine(Side side) {
  EngineSeat& seat = engineSeats_[static_cast<std::size_t>(side)];
  if (seat.client.isNull()) return;
  UciClient* client = seat.client.data();
  // The seat is emptied before retire(), so any signal the retiring client still sends fails the
  // `engineClient(side) == client` test in the handlers set up by launchEngineTurn and is dropped.
  seat.client.clear();
  client->retire();
}

void ChessBoard::endEngines() {
  retireEngine(Bottom);
  retireEngine(Top);
}

bool ChessBoard::stopEngineTurn() {
  if (!engineTurnRunning()) return false;
  UciClient* client = engineClient(*engineTurn_);
  if (client == nullptr) return false;
  // Only a thinking client is told to stop. One still starting returns true without a stop, and
  // its move arrives later through bestMoveReceived as usual.
  if (client->state() == UciClient::State::Thinking) {
    client->stopThinking();
    logInfo(tr("%1 is asked to move now.").arg(enginePlayer(*engineTurn_)->name));
  }
  return true;
}

void ChessBoard::launchEngineTurn(Side side) {
  // A worker that has decided may still be leaving its body.
  if (state.thinkingThread) {
    state.thinkingThread->wait();
    takeOver(this);
  }
  const EnginePlayer& player = *enginePlayer(side);
  // A new run id makes queued calls from any earlier ThinkingMachine turn stale.
  ++runId_;
  // These flags stay set for the whole turn; engineAnswered and engineFailed are the two places
  // that restore them.
  state.flags.aiThinking.store(true, std::memory_order_relaxed);
  state.gameActive.store(false, std::memory_order_relaxed);
  turnRunning_ = true;
  hintTurn_ = false;
  engineTurn_ = side;
  emit commandsLocked();
  depthLabel->setText(tr("%1 is thinking...").arg(player.name));

  EngineSeat& seat = engineSeats_[static_cast<std::size_t>(side)];
  // A ready process is reused for this side, and the position goes out at once. Otherwise the
  // position is sent from the ready handler after the handshake.
  if (!seat.client.isNull() && seat.client->state() == UciClient::State::Ready) {
    sendEngineTurn(side);
    return;
  }
  // Never started, or given up after a fault: a fresh process.
  retireEngine(side);
  auto* client = new UciClient(this);
  seat.client = client;
  client->setMoveGrace(engineMoveGrace_);
  client->setHandshakeTimeout(engineHandshakeMs_);
  connect(client, &UciClient::ready, this, [this, side, client] {
    // Each handler compares the seat's current client with the one it captured, so signals from a
    // replaced client never reach the game.
    if (engineClient(side) != client) return;
    for (const QString& skipped : client->applyOptions(enginePlayer(side)->options)) logInfo(skipped);
    client->send(QStringLiteral("ucinewgame"));
    // The turn may have been abandoned during the handshake. In that case the engine is only
    // prepared, and the position is not sent.
    if (engineTurn_ == side && turnRunning_) sendEngineTurn(side);
  });
  connect(client, &UciClient::failed, this, [this, side, client](const QString& message) {
    if (engineClient(side) == client) engineFailed(side, message);
  });
  connect(client, &UciClient::bestMoveReceived, this, [this, side, client](const QString& move) {
    if (engineClient(side) == client) engineAnswered(side, move);
  });
  connect(client, &UciClient::lineReceived, this, [this, side, client](const QString& line) {
    if (engineClient(side) == client) engineInfo(side, line);
  });
  logInfo(tr("Starting %1...").arg(player.name));
  client->start(player.path, player.arguments);
}

void ChessBoard::sendEngineTurn(Side side) {
  const EnginePlayer& player = *enginePlayer(side);
  std::vector<Move> moves;
  moves.reserve(history.size());
  for (const HistoryEntry& e : history) moves.push_back(e.move);
  // The player's own move time wins. Otherwise the level's seconds are used, at least one:
  // `second` 0 gives 1000 ms, and 5 gives 5000 ms.
  const int movetime = player.movetimeMs > 0 ? player.movetimeMs : std::max(settings_.second, 1) * 1000;
  // The engine gets the game's starting board plus every played move, not just the current board.
  engineClient(side)->think(enginePositionCommand(startBoard(), state.firstMover, moves, notationStyle().red,
                                                  player.rankBase),
                            movetime);
}

void ChessBoard::engineInfo(Side side, const QString& line) {
  // For example, "info depth 12 score cp 30" splits so that words[2] is "12", and the label reads
  // "<name>: depth 12". A line that ends in "depth" is ignored.
  if (engineTurn_ != side || !turnRunning_ || !line.startsWith(QLatin1String("info "))) return;
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const qsizetype at = words.indexOf(QStringLiteral("depth"));
  if (at < 0 || at + 1 >= words.size()) return;
  depthLabel->setText(tr("%1: depth %2").arg(enginePlayer(side)->name, words[at + 1]));
}

void ChessBoard::engineAnswered(Side side, const QString& text) {
  // A best move that arrives after the turn was abandoned or handed over is ignored.
  if (engineTurn_ != side || !turnRunning_) return;
  const EnginePlayer& player = *enginePlayer(side);
  const EngineMoveResult answer =
      engineMoveFor(board, sideToMove(), text, notationStyle().red, player.rankBase, engineClient(side)->engineName());
  // There is no control when the answer did not parse, or when its from-square holds no piece.
  // Both cases end the turn through engineFailed.
  TChessImage* control = answer.move ? controlAt(answer.move->from()) : nullptr;
  if (control == nullptr) {
    engineFailed(side, answer.move ? tr("The engine %1 answered %2, which this board cannot play.")
                                         .arg(engineClient(side)->engineName(), text)
                                   : answer.error);
    return;
  }
  engineTurn_.reset();
  turnRunning_ = false;
  state.gameActive.store(true, std::memory_order_relaxed);
  thinkButton->setEnabled(true);
  depthLabel->clear();
  const Move move = *answer.move;
  // The target square is read before the move, since afterwards it holds the mover.
  const PieceCode captured = board.at(move.to());
  if (movePiece(control, move.to(), true)) {
    logInfo(tr("%1 (%2)").arg(moveText(state.plyCount, makeMove(move.piece, move.from(), move.to(), 0), settings_.revimg),
                              player.name));
    if (captured != 0) logInfo(tr("Killed: %1").arg(pieceName(captured, settings_.revimg)));
  }
  // afterAIMove reports whether the game ended. Auto play is scheduled only when play goes on.
  const bool playOn = !afterAIMove();
  state.flags.aiThinking.store(false, std::memory_order_relaxed);
  emit commandsUnlocked();
  emit aiTurnEnded();
  if (playOn) scheduleAutoPlay();
}

void ChessBoard::engineFailed(Side side, const QString& message) {
  // The process is given up (a fault may leave it in any state); the game
  // is as it was before the turn.
  retireEngine(side);
  if (engineTurn_ != side || !turnRunning_) {
    logInfo(message);
    return;
  }
  // The turn is unwound as in engineAnswered, but no move is played and auto play is not
  // scheduled.
  engineTurn_.reset();
  turnRunning_ = false;
  state.flags.aiThinking.store(false, std::memory_order_relaxed);
  state.gameActive.store(true, std::memory_order_relaxed);
  thinkButton->setEnabled(true);
  depthLabel->setText(tr("The engine stopped the game."));
  setStatusText(0, message);
  logInfo(message);
  emit commandsUnlocked();
  userPrompts().message(UserPrompts::Kind::Warning, message);
  emit aiTurnEnded();
}

}  // namespace tavoli
