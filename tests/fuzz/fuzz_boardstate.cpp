// Board-state text (.cbs): the parser with its checksum, as text and as a
// file. What parses is a position with valid piece counts that the writer
// turns into a text parsing to the same position; the file reader agrees
// with the text parser.

#include <QFile>
#include <QString>
#include <filesystem>

#include "board/fen.h"
#include "fuzztarget.h"
#include "game/boardstate.h"

namespace {

using tavoli::BoardState;
using tavoli::fuzz::require;

void checkParsed(const std::optional<BoardState>& state) {
  if (!state) return;
  require(state->side == tavoli::Top || state->side == tavoli::Bottom, "side is Top or Bottom");
  for (const tavoli::PieceCode c : state->board.cells) require(c >= 0 && c <= 14, "cells hold codes 0..14");
  require(tavoli::hasValidPieceCounts(state->board), "a parsed board has valid piece counts");
  const QString written = tavoli::boardStateText(state->board, state->side);
  require(written.size() >= tavoli::MinBoardStateTextLength, "the writer's text is long enough to be read");
  const std::optional<BoardState> again = tavoli::parseBoardState(written);
  require(again.has_value(), "the writer's text parses");
  require(*again == *state, "board state round-trips to the same position");
  require(tavoli::boardStateText(again->board, again->side) == written, "the writer is stable");
  // The same position through FEN, where placements allow it.
  if (tavoli::hasValidPlacements(state->board)) {
    const tavoli::FenResult fen = tavoli::parseFen(tavoli::toFen(state->board, state->side));
    require(fen.position && fen.position->board == state->board && fen.position->sideToMove == state->side,
            "a loadable board state survives FEN");
  }
}

QString scratchFile() {
  static const QString path = QString::fromStdString((tavoli::fuzz::scratchFolder() / "state.cbs").string());
  return path;
}

}  // namespace

TAVOLI_FUZZ_TARGET(boardstate) {
  const auto* chars = reinterpret_cast<const char*>(data);
  const qsizetype length = static_cast<qsizetype>(size);

  // Files are read as Latin-1; text from elsewhere may hold any character.
  const QString latin1 = QString::fromLatin1(chars, length);
  const std::optional<BoardState> parsed = tavoli::parseBoardState(latin1);
  checkParsed(parsed);
  checkParsed(tavoli::parseBoardState(QString::fromUtf8(chars, length)));

  const QString file = scratchFile();
  {
    QFile out(file);
    require(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file opens");
    require(out.write(chars, length) == length, "the scratch file is written");
  }
  const std::optional<BoardState> read = tavoli::readBoardStateFile(file);
  checkParsed(read);
  QByteArray bytes(chars, length);
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  if (size >= static_cast<std::size_t>(tavoli::MinBoardStateTextLength)) {
    require(read == tavoli::parseBoardState(QString::fromLatin1(bytes)), "the file reader agrees with the parser");
  } else {
    require(!read.has_value(), "a file shorter than any board state is refused");
  }
  return 0;
}
