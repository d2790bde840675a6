#pragma once
// A played game judged move by move: every position searched to a fixed
// depth with the AI's own thinking loop, then each move's loss against the
// best move turned into a mark. The command line and the window's whole-game
// analysis both run it; they differ only in who drives the positions (a
// plain loop, a worker thread) and how they show the verdicts.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "board/fen.h"
#include "board/types.h"
#include "search/scorereport.h"
#include "search/zobrist.h"

namespace tavoli {

class SearchEngine;

// One position's search: the best move and its score for the side to move.
struct PositionScore {
  Move best{};          // no piece when the side to move has no legal move
  ReportedScore score;  // a mate only where proven
  // The score as one number: centipawns, a mate as PositionScoreMate less
  // its moves (negative when the side to move is mated); a position without
  // a legal move is lost at once.
  std::int32_t centipawns = 0;
  bool operator==(const PositionScore&) const = default;
};

inline constexpr std::int32_t PositionScoreMate = 10000;

// Inaccuracy ?!, mistake ?, blunder ??: by the centipawns a move lost.
enum class MoveMark : std::uint8_t { None, Inaccuracy, Mistake, Blunder };
inline constexpr std::int32_t InaccuracyLoss = 50;
inline constexpr std::int32_t MistakeLoss = 100;
inline constexpr std::int32_t BlunderLoss = 300;

[[nodiscard]] MoveMark markForLoss(std::int32_t centipawns);
[[nodiscard]] std::string_view markText(MoveMark mark);  // "?!", "?", "??" or empty

struct MoveVerdict {
  // Both from the mover's side: the position before the move, and the one
  // after it (the opponent's score turned round).
  std::int32_t before = 0;
  std::int32_t after = 0;
  std::int32_t loss = 0;  // 0 when the move played is the best one
  Move best{};
  MoveMark mark = MoveMark::None;
};

// The positions of a game: `start`, then after each move.
[[nodiscard]] std::vector<Position> gamePositions(const Position& start, std::span<const Move> moves);
// The position key after each move, what the search's repetition tests read.
[[nodiscard]] std::vector<PositionKey> gamePositionKeys(std::span<const Position> positions);

// Searches `at` to `depth` plies (the loop's iterations 4, 6, ... up to the
// first at or beyond it) on `engine`, which has its generator, evaluator and
// options. `keysBefore` are the keys after each move played before `at`.
// Resets the engine's history, best move, side and game keys; the caller
// lowers stopSearch and raises aiThinking beforehand, so that a stop raised
// from another thread at any moment (a clock, a cancel) is seen: the search
// then ends with the deepest iteration finished by then.
[[nodiscard]] PositionScore scorePosition(SearchEngine& engine, const Position& at,
                                          std::span<const PositionKey> keysBefore, std::int32_t depth);

// The verdicts on `moves` from the scores of the positions before and after
// each one (`scores` holds one more entry than `moves`).
[[nodiscard]] std::vector<MoveVerdict> judgeMoves(std::span<const Move> moves, std::span<const PositionScore> scores);

}  // namespace tavoli
