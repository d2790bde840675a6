#pragma once
// The searcher with its generator and evaluation, wired the way the game's
// controller wires them. Large (the generator's lists, the history table and
// the table memory): keep one on the heap for as long as it is needed.

#include <cstdint>

#include "board/cmgenerator.h"
#include "eval/varuvoeval.h"
#include "search/chess_alphabeta.h"
#include "search/random.h"
#include "search/zobrist.h"

namespace tavoli::cli {

// Everything one search needs, built the way the controller builds it.
struct Searcher {
  CMgenerator generator;
  varuvoEval evaluator;
  Chess_AlphaBeta engine;

  explicit Searcher(const SearchOptions& options) {
    engine.setGenerator(&generator);
    engine.setEvaluator(&evaluator);
    engine.setOptions(options);
  }

  // The start of an AI turn: fresh keys from the seed, history and best move
  // reset, the flags as the thinking thread leaves them.
  void startTurn(std::uint32_t seed, Side side) {
    setRandomSeed(seed);
    fillZobristKeys();
    engine.clearHistoryTable();
    engine.resetBestMove();
    engine.setSide(side);
    engine.getFlags().stopSearch.store(false);
    engine.getFlags().aiThinking.store(true);
  }
};

}  // namespace tavoli::cli
