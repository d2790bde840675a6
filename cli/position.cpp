#include "position.h"

#include <QString>

#include "game/boardstate.h"

namespace tavoli::cli {

PositionResult parsePositionArg(const std::string& arg) {
  if (arg == "startpos") return {Position{InitialBoard, Bottom}, {}};
  if (arg.rfind("fen:", 0) == 0) {
    FenResult fen = parseFen(std::string_view(arg).substr(4));
    return {fen.position, fen.error};
  }
  // A board-state file, checked as the game checks one it loads.
  const auto state = readBoardStateFile(QString::fromStdString(arg));
  if (!state || !hasValidPlacements(state->board)) {
    return {std::nullopt, "'" + arg + "' is not a readable, valid board-state file"};
  }
  return {Position{state->board, state->side}, {}};
}

std::string boardStateTextOf(const Board& board, Side sideToMove) {
  return boardStateText(board, sideToMove).toStdString();
}

}  // namespace tavoli::cli
