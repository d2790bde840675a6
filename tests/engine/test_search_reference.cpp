// The searcher against a literal, unoptimised transcription of its rules:
// every node count, best move, score and history entry must agree. This is
// what keeps the fast paths (King tracking, incremental keys, kept table
// storage) honest.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/chessman.h"
#include "board/cmgenerator.h"
#include "board/fen.h"
#include "board/piecesquaretable.h"
#include "eval/varuvoeval.h"
#include "search/chess_alphabeta.h"
#include "search/random.h"
#include "search/zobrist.h"

namespace tavoli {
namespace {

// Negation and addition are done in unsigned arithmetic, so values near the int32 limits wrap in
// two's complement instead of overflowing a signed int.
std::int32_t neg(std::int32_t x) { return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(x)); }
std::int32_t plus(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The sorting scheme exactly as written, moving whole moves.
void referenceSort(MoveList& list, int lo, int hi) {
  // The partition works by filling holes. Scanning down from j past scores ≤ pivot, the first
  // larger score fills the hole at i; scanning up from i past scores ≥ pivot, the first smaller
  // score fills the hole at j. Scores end up in descending order. Example: [5,9,3] with pivot 5
  // becomes [9,5,3].
  const Move pivot = list[static_cast<std::size_t>(lo)];
  int i = lo, j = hi;
  while (j > i) {
    while (i < j && list[static_cast<std::size_t>(j)].score <= pivot.score) j = j - 1;
    if (i < j) {
      list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(j)];
      i = i + 1;
    }
    while (j > i && list[static_cast<std::size_t>(i)].score >= pivot.score) i = i + 1;
    if (j > i) {
      list[static_cast<std::size_t>(j)] = list[static_cast<std::size_t>(i)];
      j = j - 1;
    }
  }
  list[static_cast<std::size_t>(i)] = pivot;
  // Recursion happens only on a side holding at least two moves.
  if (i - 1 > lo) referenceSort(list, lo, i - 1);
  if (i + 1 < hi) referenceSort(list, i + 1, hi);
}

// Repeats the search rules step by step on the shared SearchEngine state: board, side, table,
// flags, history table and best move. Every key is recomputed from scratch and the table is built
// anew for each search.
class ReferenceSearcher : public SearchEngine {
 public:
  ReferenceSearcher() { setDepth(4); }

  // Nothing is searched if stop is set or the opponent has no King. If the opponent's King can be
  // captured, that capture becomes the best move at once.
  void search(const Board& position, std::int32_t& score) override {
    flags->aiThinking = true;
    if (flags->stopSearch) return;
    board = position;
    if (!tavoli::findKing(board, side ^ 1)) return;
    if (auto capture = tavoli::findKingCapture(board, side ^ 1)) {
      bestMove = *capture;
      return;
    }
    // Because the table is rebuilt on every call, entries never carry over between
    // iterative-deepening searches. The early returns above happen before the table exists.
    tt.emplace(options.hash || options.mtd);  // freshly calloc'd, no kept storage
    ttInUse = tt->hasTables();
    tt->key = computeKey(board);
    const std::int32_t depth = getDepth();
    // In aspiration mode, a search one ply shallower with a window narrowed by w on both sides
    // gives s. The full depth is then searched in [s−w, s+w] and searched again with a one-sided
    // window on failure. Example: w=50 and s=20 give the window −30..70; a result of −40 is
    // searched again in −INF..−40. Depth 1 runs no search in this mode.
    if (options.aspiration) {
      const std::int32_t w = options.aspirationwin;
      if (depth > 1) {
        setDepth(depth - 1);
        const std::int32_t s = ab(depth - 1, plus(w, neg(INF)), plus(INF, neg(w)), true);
        score = s;
        setDepth(depth);
        const std::int32_t v = ab(depth, plus(s, neg(w)), plus(s, w), true);
        if (v <= plus(s, neg(w)))
          ab(depth, -INF, v, true);
        else if (v >= plus(s, w))
          ab(depth, v, INF, true);
      }
    } else if (options.mtd && ttInUse) {
      // Each pass is a null-window search at beta, which is g+1 when g equals the lower bound and
      // g otherwise. A result below beta becomes the new upper bound, otherwise the new lower
      // bound, until the two meet. Example: starting from g=0 with lower −INF, beta is 0, and a
      // result of 5 sets lower to 5 and the next beta to 6.
      std::int32_t g = score, lower = -INF, upper = INF;
      do {
        const std::int32_t beta = g == lower ? plus(g, 1) : g;
        g = ab(depth, plus(beta, -1), beta, true);
        (g < beta ? upper : lower) = g;
      } while (lower < upper);
      score = g;
    } else {
      ab(depth, -INF, INF, true);
    }
    tt.reset();
  }

 private:
  // Path plies are checked from searchPly−2 down to 1, only where bit 1 of i is clear. For
  // searchPly 6 those are plies 4 and 1. Within five plies of the root, the newest game keys are
  // checked as well.
  bool repeated(PositionKey key) const {
    for (int i = searchPly - 2; i >= 1; --i) {
      if ((i & 2) == 0 && pathKeys[static_cast<std::size_t>(i)] == key) return true;
    }
    if (searchPly <= 5) {
      const int count = static_cast<int>(gameKeys.keys.size());
      // Example: at searchPly 3 with three game keys, k is 3 and the entries visited are 0, 2, 1.
      const int k = std::min(6 - searchPly, gameKeys.plyCount);
      int entry = 0;  // the oldest, then its back link: the newest, and back
      for (int visited = 0; visited < k; ++visited) {
        if (gameKeys.keys[static_cast<std::size_t>(entry)] == key) return true;
        entry = entry == 0 ? count - 1 : entry - 1;
      }
    }
    return false;
  }

  std::int32_t ab(std::int32_t d, std::int32_t alpha, std::int32_t beta, bool allowNull) {
    // A node is counted on entry, before any early return, so both searchers must take the same
    // early exits to report equal node counts.
    ++nodes;
    if (flags->stopSearch || !flags->aiThinking) return 0;
    // The side to move follows from the parity of plies below the root.
    const Side stm = (getDepth() - d) % 2 == 0 ? side : side ^ 1;
    const Side other = stm ^ 1;
    // A lost King scores through mateScore(d), and this result is stored as exact before any table
    // probe.
    if (const auto lost = tavoli::kingsPresent(board)) {
      const std::int32_t value = *lost == stm ? -mateScore(d) : mateScore(d);
      if (ttInUse) tt->store(stm, exact, d, value);
      return value;
    }
    if (ttInUse) {
      std::int32_t s = 0;
      if (tt->probe(stm, d, alpha, beta, s)) return s;
    }
    if (d == 0) {
      const std::int32_t e = evaluator->evaluate(board, stm);
      // The evaluator's result is negated when Bottom is to move.
      const std::int32_t value = stm == Top ? e : -e;
      if (ttInUse) tt->store(stm, exact, 0, value);
      return value;
    }
    // A null move is tried only when null moves are enabled and allowed here, d ≥ 5, the mover's
    // King cannot be captured, GamePhase is not 2, the mover has at least one piece with code 2 to
    // 6 (offset by 7 for Bottom), and has more than six pieces. The child is called with allowNull
    // false, so two null moves never follow each other.
    if (options.nullmove && allowNull && d >= 5 && !tavoli::findKingCapture(board, stm)) {
      evaluator->countMaterial(board);
      if (evaluator->GamePhase != 2) {
        int officers = 0;
        for (int c = 2; c <= 6; ++c)
          officers += evaluator->pieceCount[static_cast<std::size_t>(stm == Top ? c : c + 7)];
        const int own = stm == Top ? evaluator->totalPieces - evaluator->bottomPieces : evaluator->bottomPieces;
        if (officers != 0 && own > 6) {
          makeNullMove();
          // The search is reduced by three plies with a null window at beta, and a fail-high
          // returns beta itself.
          const std::int32_t v = neg(ab(d - 3, neg(beta), plus(neg(beta), 1), false));
          unmakeNullMove();
          if (v >= beta) return beta;
        }
      }
    }
    std::int32_t best = -INF;
    MoveList& list = generator->listAt(d);
    const int n = generator->generateAtDepth(d, board, stm);
    const auto enemyKing = tavoli::findKing(board, other);
    // The ordering key is the history value plus a bonus for the mover's kind, for the captured
    // kind, and 150 when the move attacks the enemy King's square, capped at INF. Example: a
    // kind-2 mover taking a kind-1 piece adds 15 + 210 = 225.
    static constexpr std::int32_t moverBonus[] = {0, 0, 15, 13, 11, 2, 4, 6};
    static constexpr std::int32_t victimBonus[] = {0, 210, 90, 70, 80, 50, 50, 20};
    for (int i = 1; i <= n; ++i) {
      Move& m = list[static_cast<std::size_t>(i)];
      std::int32_t key = historyTable[historyIndex(m.from(), m.to())];
      const int kind = kindOf(m.piece);
      std::int32_t bonus = moverBonus[kind];
      if (board.at(m.to()) != 0) bonus += victimBonus[kindOf(board.at(m.to()))];
      const bool mayCheck = kind == King || kind == Tank || kind == Horse || kind == Cannon || kind == Soldier;
      if (enemyKing && mayCheck && ChessMan::attacksKingSquare(m.piece, *enemyKing, stm, m.to(), board)) bonus += 150;
      if (bonus > 0) key = key < INF - bonus ? key + bonus : INF;
      m.score = key;
    }
    // The previous best move is moved to slot 1 and only slots 2 to n are sorted, so it is always
    // searched first.
    for (int i = 1; i <= n; ++i) {
      const Move& m = list[static_cast<std::size_t>(i)];
      if (m.from() == bestMove.from() && m.to() == bestMove.to()) {
        std::swap(list[static_cast<std::size_t>(i)], list[1]);
        break;
      }
    }
    if (n >= 2) referenceSort(list, 2, n);
    int pvIndex = 0;
    bool alphaRaised = false, cutStored = false;
    for (int i = 1; i <= n; ++i) {
      if (flags->stopSearch || !flags->aiThinking) break;
      const Move m = list[static_cast<std::size_t>(i)];
      const PositionKey before = tt->key;
      Board after = board;
      (void)applyMove(after, m);
      tt->key = computeKey(after);  // recomputed, not toggled
      const PieceCode captured = makeMove(m);
      // A move that repeats a position is undone and skipped. It gets no score and does not affect
      // best, alpha or pvIndex.
      if (repeated(tt->key)) {
        tt->key = before;
        unmakeMove(m, captured);
        continue;
      }
      std::int32_t v;
      bool illegal = false;
      // If the mover's King can be captured after the move, the move is illegal. It scores
      // −mateScore(d) but is never recorded as the root's best move.
      if (tavoli::findKingCapture(board, stm)) {
        tt->key = before;
        unmakeMove(m, captured);
        v = -mateScore(d);
        illegal = true;
      } else {
        // Once alpha has been raised, later moves first get a null window at alpha. A full window
        // is used again only if the result falls strictly inside (alpha, beta).
        if (alphaRaised) {
          v = neg(ab(d - 1, plus(neg(alpha), -1), neg(alpha), true));
          if (alpha < v && v < beta) v = neg(ab(d - 1, neg(beta), neg(alpha), true));
        } else {
          v = neg(ab(d - 1, neg(beta), neg(alpha), true));
        }
        tt->key = before;
        unmakeMove(m, captured);
      }
      if (v > best) {
        best = v;
        if (d == getDepth() && !illegal) {
          bestMove = m;
          bestMove.score = v;
          pvIndex = i;
        }
      }
      if (v > alpha) {
        alpha = v;
        alphaRaised = true;
        pvIndex = i;
      }
      if (v >= beta) {
        pvIndex = i;
        if (ttInUse) {
          tt->store(stm, lowerBound, d, v);
          cutStored = true;
        }
        break;
      }
    }
    // Without a cutoff, the result is stored as exact if alpha was raised and as an upper bound
    // otherwise.
    if (ttInUse && !cutStored) tt->store(stm, alphaRaised ? exact : upperBound, d, best);
    if (pvIndex >= 1) {
      const Move& m = list[static_cast<std::size_t>(pvIndex)];
      std::int32_t& h = historyTable[historyIndex(m.from(), m.to())];
      // The move at pvIndex gains 2 << (d mod 32) with wrapping addition; at d=4 that adds 32.
      h = plus(h, static_cast<std::int32_t>(2u << (d % 32)));
    }
    return best;
  }
};

// A plain material-and-place count with a tempo term, so that scores spread.
class TableEval : public ChessEvaluation {
 public:
  // The sum is taken from Top's view, with ±9 for whichever side is to move, and ab negates it for
  // Bottom.
  std::int32_t evaluate(const Board& b, Side side) override {
    std::int32_t sum = side == Top ? 9 : -9;
    for (int y = 1; y <= 10; ++y) {
      for (int x = 1; x <= 9; ++x) {
        const PieceCode c = b.at(x, y);
        if (c != 0) sum += sideOf(c) == Top ? tableValue(c, x, y) : -tableValue(c, x, y);
      }
    }
    return sum;
  }
};

// Wires a generator and an evaluator owned by this object into the searcher, so it must outlive
// the searches. It also clears history, best move and the stop flag, so both searchers start from
// identical state.
struct Setup {
  CMgenerator generator;
  std::unique_ptr<ChessEvaluation> evaluator;
  SearchEngine& searcher;
  Setup(SearchEngine& s, bool realEval, const SearchOptions& options, Side side, std::vector<PositionKey>* keys,
        int plyCount)
      : searcher(s) {
    if (realEval)
      evaluator = std::make_unique<varuvoEval>();
    else
      evaluator = std::make_unique<TableEval>();
    s.setGenerator(&generator);
    s.setEvaluator(evaluator.get());
    s.setOptions(options);
    s.setSide(side);
    if (keys != nullptr) s.setGameKeys({*keys, plyCount});
    s.clearHistoryTable();
    s.resetBestMove();
    s.getFlags().stopSearch = false;
  }
};

struct RefCase {
  const char* name;
  const char* fen;
  int maxDepth;
};

const RefCase refCases[] = {
    {"opening", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 4},
    {"middle game", "r2akab2/4n4/b1n1c2c1/p1p3p1p/4p4/6P2/P1P1P3P/1CN1B1NC1/4A4/R2AK1B1R b", 4},
    {"tank raid", "2bak4/4a4/2n1b4/p3p1R1p/2p6/6r2/P1P1P3P/2N1B4/4A4/3AK1B2 w", 5},
    {"kings may face", "3k5/4a4/4ba3/9/2N6/9/9/4B4/9/3AK1R2 w", 6},
    {"cannon endgame", "4k4/4a4/3a5/9/2p1p4/9/4P4/2C6/4K4/9 b", 6},
};

struct ModeCase {
  const char* name;
  SearchOptions options;
};

const ModeCase modes[] = {
    {"mtd", {true, true, true, false, 50}},
    {"plain hash", {true, true, false, false, 50}},
    {"plain no hash", {false, false, false, false, 50}},
    {"aspiration", {true, true, false, true, 30}},
};

// Both searchers use the same key seed, game history, options and depth sequence. After each
// depth, the node counts, best moves, scores and every one of the 90×90 history entries must
// match.
void compareIterations(bool realEval) {
  for (const RefCase& c : refCases) {
    const FenResult fen = parseFen(c.fen);
    ASSERT_TRUE(fen.position) << fen.error;
    for (const ModeCase& mode : modes) {
      SCOPED_TRACE(std::string(c.name) + ", " + mode.name);
      setRandomSeed(3);
      fillZobristKeys();
      // A game history with the current position in it, so that the
      // repetition test has something to find near the root.
      std::vector<PositionKey> keys = {0x1234, computeKey(fen.position->board), 0x5678};
      // New searchers for each mode keep history and best moves from leaking between modes.
      Chess_AlphaBeta fast;
      ReferenceSearcher reference;
      Setup a(fast, realEval, mode.options, fen.position->sideToMove, &keys, 3);
      Setup b(reference, realEval, mode.options, fen.position->sideToMove, &keys, 3);
      std::int32_t scoreA = 0, scoreB = 0;
      for (int depth = 1; depth <= c.maxDepth; ++depth) {
        fast.setDepth(depth);
        reference.setDepth(depth);
        fast.search(fen.position->board, scoreA);
        reference.search(fen.position->board, scoreB);
        Move ma, mb;
        fast.getBestMove(ma);
        reference.getBestMove(mb);
        ASSERT_EQ(fast.getNodes(), reference.getNodes()) << "depth " << depth;
        EXPECT_EQ(ma, mb) << "depth " << depth;
        EXPECT_EQ(scoreA, scoreB) << "depth " << depth;
        for (int from = 0; from < 90; ++from) {
          for (int to = 0; to < 90; ++to) {
            ASSERT_EQ(fast.historyAt(squareOfIndex(from), squareOfIndex(to)),
                      reference.historyAt(squareOfIndex(from), squareOfIndex(to)))
                << "depth " << depth;
          }
        }
      }
    }
  }
}

// Even rounds draw keys below at most 8, which forces many ties. Each move's fields equal its
// index, so any difference in the order of tied moves fails the comparison.
TEST(SearchReference, SortAgreesOnRandomKeys) {
  setRandomSeed(5);
  for (int round = 0; round < 2000; ++round) {
    MoveList a{};
    const int n = 1 + static_cast<int>(randomBelow(MaxMoves));
    const std::uint32_t spread = 1 + randomBelow(round % 2 == 0 ? 8 : 100000);
    for (int i = 1; i <= n; ++i) {
      a[static_cast<std::size_t>(i)] = Move{i, i, i, i, i, static_cast<std::int32_t>(randomBelow(spread))};
    }
    MoveList b = a;
    Chess_AlphaBeta::sortMoves(a, 2, n);
    if (n >= 2) referenceSort(b, 2, n);
    ASSERT_EQ(a, b) << "round " << round;
  }
}

TEST(SearchReference, AgreesWithTableEvaluation) { compareIterations(false); }
TEST(SearchReference, AgreesWithProgramEvaluation) { compareIterations(true); }

// Positions from random legal games, with the game's keys as history.
struct RandomGame {
  Board board = InitialBoard;
  Side stm = Bottom;
  std::vector<PositionKey> keys;
};

// Plays up to the given number of plies, choosing a random legal move and stopping early when none
// is left. It then reseeds and fills the key table, so the keys depend only on the seed. The
// recorded keys are those after each move, and the last one is the final position's key.
RandomGame playRandomGame(std::uint32_t seed, int plies) {
  setRandomSeed(seed);
  RandomGame g;
  g.stm = seed % 2 == 0 ? Top : Bottom;
  std::vector<Move> played;
  CMgenerator generator;
  for (int p = 0; p < plies; ++p) {
    MoveList list{};
    const int n = generator.generateMoves(list, g.board, g.stm);
    std::vector<Move> legal;
    for (int i = 1; i <= n; ++i) {
      Board after = g.board;
      (void)applyMove(after, list[static_cast<std::size_t>(i)]);
      if (!findKingCapture(after, g.stm)) legal.push_back(list[static_cast<std::size_t>(i)]);
    }
    if (legal.empty()) break;
    const Move m = legal[randomBelow(static_cast<std::uint32_t>(legal.size()))];
    (void)applyMove(g.board, m);
    played.push_back(m);
    g.stm = static_cast<Side>(g.stm ^ 1);
  }
  setRandomSeed(seed);
  fillZobristKeys();
  Board replay = InitialBoard;
  for (const Move& m : played) {
    (void)applyMove(replay, m);
    g.keys.push_back(computeKey(replay));
  }
  return g;
}

TEST(SearchReference, AgreesOnRandomGames) {
  struct Run {
    SearchOptions options;
    int maxDepth;
  };
  // Null moves are tried below the root only from depth 6 on.
  const Run runs[] = {
      {{true, true, true, false, 50}, 6},
      {{true, true, false, false, 50}, 4},
      {{false, false, false, false, 50}, 4},
      {{true, true, false, true, 20}, 4},
  };
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    const RandomGame game = playRandomGame(seed, 10 + static_cast<int>(seed * 5));
    // Positions where the side that just moved can lose its King are skipped, since the root would
    // only return that capture.
    if (findKingCapture(game.board, static_cast<Side>(game.stm ^ 1))) continue;
    for (const Run& run : runs) {
      if (run.maxDepth > 4 && seed % 4 != 2) continue;  // the deep runs on a few games only
      SCOPED_TRACE("game " + std::to_string(seed) + ", depth " + std::to_string(run.maxDepth));
      Chess_AlphaBeta fast;
      ReferenceSearcher reference;
      const auto plyCount = static_cast<int>(game.keys.size());
      std::vector<PositionKey> keys = game.keys;
      // Every third game uses the program's evaluator, and the others use the table evaluator.
      tavoli::Setup a(fast, seed % 3 == 0, run.options, game.stm, &keys, plyCount);
      tavoli::Setup b(reference, seed % 3 == 0, run.options, game.stm, &keys, plyCount);
      std::int32_t scoreA = 0, scoreB = 0;
      for (int depth = 1; depth <= run.maxDepth; ++depth) {
        fast.setDepth(depth);
        reference.setDepth(depth);
        fast.search(game.board, scoreA);
        reference.search(game.board, scoreB);
        Move ma, mb;
        fast.getBestMove(ma);
        reference.getBestMove(mb);
        ASSERT_EQ(fast.getNodes(), reference.getNodes()) << "depth " << depth;
        ASSERT_EQ(ma, mb) << "depth " << depth;
        ASSERT_EQ(scoreA, scoreB) << "depth " << depth;
      }
    }
  }
}

}  // namespace
}  // namespace tavoli
