// FEN text: whatever parses is a position every loader accepts, and it comes
// back unchanged through the writer; a refusal always says why.

#include "board/fen.h"
#include "fuzztarget.h"

using tavoli::fuzz::require;

TAVOLI_FUZZ_TARGET(fen) {
  const std::string_view text = tavoli::fuzz::asText(data, size);
  const tavoli::FenResult parsed = tavoli::parseFen(text);
  if (!parsed.position) {
    require(!parsed.error.empty(), "a refused FEN names its reason");
    return 0;
  }
  require(parsed.error.empty(), "an accepted FEN carries no error");
  const tavoli::Position& position = *parsed.position;
  require(position.sideToMove == tavoli::Top || position.sideToMove == tavoli::Bottom, "side is Top or Bottom");
  for (const tavoli::PieceCode c : position.board.cells) require(c >= 0 && c <= 14, "cells hold codes 0..14");
  require(tavoli::hasValidPieceCounts(position.board), "accepted FEN has valid piece counts");
  require(tavoli::hasValidPlacements(position.board), "accepted FEN has valid placements");

  const std::string written = tavoli::toFen(position.board, position.sideToMove);
  const tavoli::FenResult again = tavoli::parseFen(written);
  require(again.position.has_value(), "the writer's FEN parses");
  require(*again.position == position, "FEN round-trips to the same position");
  require(tavoli::toFen(again.position->board, again.position->sideToMove) == written, "the writer is stable");
  return 0;
}
