#pragma once
// What another UCI engine is told of the game, and how its answer comes
// back: the game goes from its start position as FEN with every move since,
// turned so that Red is at the bottom (as FEN and UCI squares have it) when
// the game shows Red at the top, in the engine's own rank numbering; its
// `bestmove` counts only when it names a legal move of the side to move.
// Plain functions for the controller's engine turns and their tests.

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "board/types.h"

namespace tavoli {

// Another engine chosen to play a side: how to start it and what to set.
struct EnginePlayer {
  QString name;
  QString path;
  QStringList arguments;
  int rankBase = 0;                // 0: ranks 0..9; 1: ranks 1..10
  QMap<QString, QString> options;  // option name -> the user's value
  int movetimeMs = 0;              // its own time a move; 0: the Level's
  bool operator==(const EnginePlayer&) const = default;
};

[[nodiscard]] QString enginePositionCommand(const Board& start, Side firstMover, const std::vector<Move>& moves,
                                            Side redSide, int rankBase);

struct EngineMoveResult {
  std::optional<Move> move;  // in the game's own orientation
  QString error;             // when there is no move: what the engine did
};

[[nodiscard]] EngineMoveResult engineMoveFor(const Board& board, Side side, const QString& text, Side redSide,
                                             int rankBase, const QString& engineName);

}  // namespace tavoli
