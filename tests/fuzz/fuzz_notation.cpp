// Book move text and the game's notation texts: a four-character move reads
// only when every character is in place and writes back to the same text in
// upper case; the writers agree with each other; the clipboard packing of
// book lines keeps the moves and never grows the text.

#include <QString>
#include <QStringList>
#include <cctype>
#include <string>

#include "fuzztarget.h"
#include "game/notation.h"
#include "search/booknotation.h"

namespace {

using tavoli::BookMove;
using tavoli::fuzz::require;

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

void checkMoveText(std::string_view text) {
  const std::optional<BookMove> move = tavoli::readBookMove(text);
  if (!move) return;
  require(text.size() == tavoli::BookMoveChars, "a book move has four characters");
  require(tavoli::onBoard(move->from()) && tavoli::onBoard(move->to()), "a book move's squares are on the board");
  const std::string written = tavoli::writeBookMove(*move);
  require(written == upper(text), "a book move writes back as read, in upper case");
  require(tavoli::readBookMove(written) == move, "a written book move reads back");
  require(tavoli::bookMoveText(move->from(), move->to()).toStdString() == written,
          "the game's book text agrees with the engine's");
  for (int s = 0; s < tavoli::BookSymmetries; ++s) {
    const BookMove turned = tavoli::transformBookMove(*move, s);
    require(tavoli::onBoard(turned.from()) && tavoli::onBoard(turned.to()), "orientations stay on the board");
    require(tavoli::transformBookMove(turned, s) == *move, "each orientation is its own inverse");
  }
}

}  // namespace

TAVOLI_FUZZ_TARGET(notation) {
  const std::string_view text = tavoli::fuzz::asText(data, size);

  // The text as one move, and every four-character window of it.
  checkMoveText(text);
  for (std::size_t at = 0; at + tavoli::BookMoveChars <= text.size() && at < 256; ++at) {
    checkMoveText(text.substr(at, tavoli::BookMoveChars));
  }

  // The clipboard packing over any text: never longer, and a list of whole
  // book lines packs to their moves back to back.
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QString packed = tavoli::compactBookLines(qtext);
  require(packed.size() <= qtext.size(), "packing never grows the text");
  const QStringList lines = qtext.split(QLatin1Char('\n'));
  bool allMoves = true;
  QString joined;
  for (const QString& line : lines) {
    const std::string bytes = line.toStdString();
    if (bytes.empty() || bytes.size() % tavoli::BookMoveChars != 0) {
      allMoves = false;
      break;
    }
    for (std::size_t at = 0; at < bytes.size() && allMoves; at += tavoli::BookMoveChars) {
      allMoves = tavoli::readBookMove(std::string_view(bytes).substr(at, tavoli::BookMoveChars)).has_value();
    }
    joined += line;
  }
  const QString history = tavoli::historyClipboardText(lines, false);
  require(history == tavoli::historyText(lines), "the plain clipboard text is the list's text");
  if (allMoves) {
    require(tavoli::historyClipboardText(lines, true) == joined, "whole book lines pack to their moves");
  }

  // The other texts over codes and squares taken from the input.
  if (size >= 6) {
    const tavoli::PieceCode code = static_cast<std::int8_t>(data[0]);
    const bool revimg = data[1] & 1;
    const QString name = tavoli::pieceName(code, revimg);
    require(name.isEmpty() == !tavoli::isPieceCode(code), "only piece codes have names");
    if (tavoli::isPieceCode(code)) {
      require(name != tavoli::pieceName(code, !revimg), "swapped images swap the colour word");
    }
    tavoli::Move move;
    move.piece = code;
    move.fromX = static_cast<std::int8_t>(data[2]);
    move.fromY = static_cast<std::int8_t>(data[3]);
    move.toX = static_cast<std::int8_t>(data[4]);
    move.toY = static_cast<std::int8_t>(data[5]);
    const QString square = tavoli::squareText(move.from());
    require(square.startsWith(QLatin1Char('(')) && square.endsWith(QLatin1Char(')')), "square text is bracketed");
    const QString said = tavoli::moveText(static_cast<int>(size), move, revimg);
    require(said.contains(square) && said.contains(QLatin1String("->")), "move text holds its squares");
  }
  return 0;
}
