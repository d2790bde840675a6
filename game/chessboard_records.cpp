// The controller's game records: the move list in the chosen notation, PGN
// save and open, and FEN copy and paste. The formats themselves live in
// engine/records; this file only connects them to the game.
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>

#include "game/boardstate.h"
#include "game/chessboard.h"
#include "game/gamereview.h"
#include "game/notation.h"
#include "game/tchessimage.h"
#include "game/userprompts.h"
#include "records/pgn.h"
#include "records/startcheck.h"

namespace tavoli {

namespace {

QString pgnFilter() { return ChessBoard::tr("Portable Game Notation (*.pgn)"); }
// Reading stops one byte past 16 MiB, so an oversized file is detected without being read in full.
constexpr qint64 kMaxPgnFileSize = 16 * 1024 * 1024;

}  // namespace

std::vector<Board> ChessBoard::gameBoards() const {
  // Walked back from the present: every move undone, with the piece it took.
  std::vector<Board> boards(history.size() + 1);
  // boards[i] is the board before ply i+1, and the last entry is the present board.
  boards.back() = board;
  std::size_t taken = capturedPieces.size();
  for (std::size_t i = history.size(); i-- > 0;) {
    Board before = boards[i + 1];
    PieceCode captured = 0;
    // Captures are used newest first, and each only at its own ply. For example, with captures at
    // plies 2 and 5, they pair with history[4] and history[1].
    if (taken > 0 && capturedPieces[taken - 1].ply == static_cast<std::int32_t>(i + 1)) {
      captured = capturedPieces[--taken].code;
    }
    undoMove(before, history[i].move, captured);
    boards[i] = before;
  }
  return boards;
}

bool ChessBoard::reviewing() const { return review_ && review_->active(); }

void ChessBoard::endReview() {
  if (review_) review_->end();
}

// Red counts as Top when revimg is set and as Bottom otherwise; simplified is false here.
NotationStyle ChessBoard::notationStyle() const { return NotationStyle{settings_.revimg ? Top : Bottom, false}; }

QString ChessBoard::historyLine(int ply, const Board& before, const Move& move, Wording wording) const {
  // Book format takes precedence over every notation setting.
  if (settings_.obformat) return bookMoveText(move.from(), move.to());
  const std::optional<MoveNotation> notation = notationByName(settings_.movenotation.toStdString());
  // An unknown notation name falls back to algebraic text.
  if (!notation || *notation == MoveNotation::Algebraic) return moveText(ply, move, settings_.revimg, wording);
  // Numbered by full moves, as books write them: "1. C2.5" and "1... H8+7".
  const NotationStyle style = notationStyle();
  const int redMovedFirst = state.firstMover == style.red ? 0 : 1;
  // If Red moved first, plies 1 and 2 are move 1 and ply 3 is move 2. If the other side moved
  // first, ply 1 is move 1 and ply 2 is Red's move 2, since (2-1+1)/2+1 = 2.
  const int number = (ply - 1 + redMovedFirst) / 2 + 1;
  const QString text = QString::fromStdString(writeMove(*notation, before, move, style));
  return sideOf(move.piece) == style.red ? QStringLiteral("%1. %2").arg(number).arg(text)
                                         : QStringLiteral("%1... %2").arg(number).arg(text);
}

QString ChessBoard::pgnText() const {
  const NotationStyle style = notationStyle();
  PgnRecord record;
  record.date = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString();
  const auto player = [this](Side side) {
    // A named engine player is used when there is one. Otherwise the entry is the built-in AI with
    // its seconds per move, or Human.
    if (isAISide(side) && enginePlayer(side)) return enginePlayer(side)->name.toStdString();
    return isAISide(side) ? QStringLiteral("Tavoli AI (%1 s a move)").arg(settings_.second).toStdString()
                          : std::string("Human");
  };
  record.red = player(style.red);
  record.black = player(static_cast<Side>(style.red ^ 1));
  // A taken King decides the result. Failing that, a stopped game whose mover is in check is that
  // mover's loss. Otherwise the record's result is left untouched.
  if (const std::optional<Side> loser = findDeadKing()) {
    record.result = *loser == style.red ? "0-1" : "1-0";
  } else if (!state.active() && isInCheck(sideToMove())) {
    record.result = sideToMove() == style.red ? "0-1" : "1-0";
  }
  // The start is the board before the first move, rebuilt by gameBoards.
  record.start = Position{gameBoards().front(), state.firstMover};
  for (const HistoryEntry& e : history) record.moves.push_back(e.move);
  // Records keep Red at the Bottom.
  if (style.red == Top) {
    record.start = mirrored(record.start);
    for (Move& m : record.moves) m = mirrored(m);
  }
  const std::optional<MoveNotation> chosen = notationByName(settings_.movenotation.toStdString());
  // Chinese stays Chinese, ICCS and UCI are written as ICCS, and anything else, unknown names
  // included, is written as WXF.
  const MoveNotation notation = chosen == MoveNotation::Chinese ? MoveNotation::Chinese
                                : chosen == MoveNotation::Iccs || chosen == MoveNotation::Uci ? MoveNotation::Iccs
                                                                                               : MoveNotation::Wxf;
  return QString::fromStdString(writePgn(record, notation, style.simplified));
}

bool ChessBoard::savePgnDialog() {
  const QString file = userPrompts().saveFileName(
      {tr("Save the game as PGN"), pgnFilter(), QStringLiteral("pgn")});
  if (file.isEmpty()) return false;
  QString reason;
  // On a failed write the user is told the reason and false is returned.
  if (!writeTextAtomically(file, pgnText(), &reason)) {
    userPrompts().message(UserPrompts::Kind::Error, notWrittenText(file, reason));
    logInfo(tr("PGN Not Saved: %1").arg(file));
    return false;
  }
  logInfo(tr("PGN Saved: %1").arg(file));
  return true;
}

bool ChessBoard::openPgnDialog(QString& name) {
  const QString chosen =
      userPrompts().openFileName({tr("Open a PGN game"), pgnFilter(), QStringLiteral("pgn")});
  if (chosen.isEmpty()) return false;
  name = chosen;
  return openPgnFile(name);
}

bool ChessBoard::openPgnFile(const QString& path) {
  // Every failure reports the path and the reason, logs it, and returns false.
  const auto refuse = [this, &path](const QString& why) {
    userPrompts().message(UserPrompts::Kind::Error, tr("%1 cannot be opened: %2").arg(path, why));
    logInfo(tr("PGN Not Opened: %1").arg(path));
    return false;
  };
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return refuse(tr("it cannot be read."));
  const QByteArray bytes = file.read(kMaxPgnFileSize + 1);
  // A read of more than 16 MiB means the file is larger than the limit.
  if (bytes.size() > kMaxPgnFileSize) return refuse(tr("it is larger than 16 MB."));
  const PgnFile read = readPgn(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!read.error.empty()) return refuse(QString::fromStdString(read.error) + QLatin1Char('.'));

  std::size_t chosen = 0;
  // The user is asked only when the file holds more than one game; a single game is taken as it
  // is.
  if (read.games.size() > 1) {
    QStringList items;
    for (std::size_t i = 0; i < read.games.size(); ++i) {
      const PgnGame& g = read.games[i];
      const auto tag = [&g](const char* name) {
        const QString value = QString::fromStdString(g.tag(name));
        return value.isEmpty() ? QStringLiteral("?") : value;
      };
      // Each choice reads like "2. A - B, Event (40 moves, result)", with "?" for an empty tag.
      // The Red tag is used when present, and White otherwise.
      items << tr("%1. %2 - %3, %4 (%5 moves, %6)")
                   .arg(i + 1)
                   .arg(tag(g.tag("Red").empty() ? "White" : "Red"), tag("Black"), tag("Event"))
                   .arg(g.moves.size())
                   .arg(QString::fromStdString(g.result));
    }
    const int index = userPrompts().chooseItem(
        tr("The file holds %1 games. Which one?").arg(read.games.size()), items);
    // A cancelled or out-of-range choice returns false with no message.
    if (index < 0 || static_cast<std::size_t>(index) >= read.games.size()) return false;
    chosen = static_cast<std::size_t>(index);
  }
  const PgnGame& game = read.games[chosen];
  // A game can carry its own error even when the file as a whole parsed.
  if (!game.error.empty()) return refuse(QString::fromStdString(game.error) + QLatin1Char('.'));
  if (!startFromRecord(game.start, game.moves)) return false;
  logInfo(tr("PGN Opened: %1 (%2 plies)").arg(path).arg(game.moves.size()));
  return true;
}

bool ChessBoard::startFromRecord(const Position& start, const std::vector<Move>& moves) {
  Position from = start;
  std::vector<Move> played = moves;
  // Records keep Red at the Bottom, so with Red at the Top both the start and the moves are
  // mirrored into the board's orientation.
  if (notationStyle().red == Top) {
    from = mirrored(from);
    for (Move& m : played) m = mirrored(m);
  }
  // The start is loaded without starting a turn, so the replay below runs before anyone moves.
  if (!loadState(boardStateText(from.board, from.sideToMove), false, false)) return false;
  // Not a board-state file: Save asks for a name rather than overwrite one.
  state.currentGameFile.clear();
  // Replayed as the AI plays (no repetition warning, no announcement), at
  // once, so that undo, redo and the moves cache work from here.
  const bool animation = animationAllowed_;
  // Animation is off for the replay and restored afterwards.
  animationAllowed_ = false;
  for (const Move& m : played) {
    TChessImage* control = controlAt(m.from());
    // The replay stops at the first move that has no piece on its from-square or that movePiece
    // refuses, and the game continues from that point.
    if (control == nullptr || !movePiece(control, m.to(), true)) break;
  }
  animationAllowed_ = animation;
  // A replay that ends on a taken King ends the game. Otherwise the side to move gets its turn.
  if (const std::optional<Side> loser = findDeadKing()) {
    gameOver(*loser);
  } else {
    startTurn(sideToMove());
  }
  return true;
}

QString ChessBoard::positionFen() const {
  Position now{board, sideToMove()};
  // The FEN is written with Red at the Bottom, mirrored when the board shows Red at the Top.
  if (notationStyle().red == Top) now = mirrored(now);
  return QString::fromStdString(toFen(now.board, now.sideToMove));
}

void ChessBoard::copyPositionFen() {
  const QString fen = positionFen();
  QGuiApplication::clipboard()->setText(fen);
  logInfo(tr("Position Copied: %1").arg(fen));
}

bool ChessBoard::pastePositionFen(const QString& text) {
  const QString fen = text.trimmed();
  // Only the first 4096 characters of the trimmed text are read. The result holds either a
  // position or an error text.
  const FenResult read = readStartFen(fen.left(4096).toStdString());
  if (!read.position) {
    const QString why = QString::fromStdString(read.error);
    userPrompts().message(UserPrompts::Kind::Warning,
                          tr("The pasted position cannot start a game: %1.").arg(why));
    logInfo(tr("Position Not Pasted: %1").arg(why));
    return false;
  }
  // With an empty move list the game starts from the pasted position, with its side to move.
  if (!startFromRecord(*read.position, {})) return false;
  logInfo(tr("Position Pasted: %1").arg(fen));
  return true;
}

}  // namespace tavoli
