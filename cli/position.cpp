#include "position.h"

namespace tavoli::cli {
namespace {
PositionResult readPositionFile(const std::string& path) {
  return {std::nullopt, "cannot read board-state file " + path};
}
}  // namespace

PositionResult parsePositionArg(const std::string& arg) {
  if (arg == "startpos") return {Position{InitialBoard, Bottom}, {}};
  if (arg.rfind("fen:", 0) == 0) {
    FenResult fen = parseFen(std::string_view(arg).substr(4));
    return {fen.position, fen.error};
  }
  return readPositionFile(arg);
}

std::string boardStateTextOf(const Board& board, Side sideToMove) {
  int sum = sideToMove;
  std::string text = std::to_string(sideToMove) + "\r\n";
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 9; ++x) {
      text += std::to_string(board.at(x, y)) + ' ';
      sum += board.at(x, y);
    }
    text += "\r\n";
  }
  return text + std::to_string(sum) + "\r\n";
}

}  // namespace tavoli::cli
