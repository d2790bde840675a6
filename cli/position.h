#pragma once
// The <pos> argument shared by the commands: "startpos", "fen:<FEN>", or the
// path of a board-state file.

#include <optional>
#include <string>

#include "board/fen.h"

namespace tavoli::cli {

struct PositionResult {
  std::optional<Position> position;
  std::string error;
};

[[nodiscard]] PositionResult parsePositionArg(const std::string& arg);

// The position as board-state text, CR LF line ends included.
[[nodiscard]] std::string boardStateTextOf(const Board& board, Side sideToMove);

}  // namespace tavoli::cli
