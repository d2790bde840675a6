// Commands over the AI's search: one root search, the thinking loop under a
// time limit, and the search benchmark.

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "board/cmgenerator.h"
#include "board/rules.h"
#include "commands.h"
#include "eval/varuvoeval.h"
#include "position.h"
#include "records/pgn.h"
#include "search/booknotation.h"
#include "search/chess_alphabeta.h"
#include "search/deepening.h"
#include "search/gameanalysis.h"
#include "search/random.h"
#include "search/strength.h"
#include "search/scorereport.h"
#include "search/zobrist.h"
#include "searcher.h"

namespace tavoli::cli {
namespace {

using Clock = std::chrono::steady_clock;

bool parseOnOff(const std::string& text, bool& value) {
  if (text == "on") {
    value = true;
    return true;
  }
  if (text == "off") {
    value = false;
    return true;
  }
  return false;
}

// The think timer: 100 ticks make up the time limit; the last tick stops the
// search. `position` is the progress bar's position.
class ThinkTimer {
 public:
  ThinkTimer(SearchFlags& flags, std::chrono::milliseconds interval)
      : thread([this, &flags, interval] { run(flags, interval); }) {}
  ~ThinkTimer() { disable(); }
  ThinkTimer(const ThinkTimer&) = delete;
  ThinkTimer& operator=(const ThinkTimer&) = delete;

  void disable() {
    {
      const std::lock_guard lock(mutex);
      enabled = false;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }
  [[nodiscard]] int position() const { return bar.load(); }

 private:
  void run(SearchFlags& flags, std::chrono::milliseconds interval) {
    auto next = Clock::now();
    std::unique_lock lock(mutex);
    while (enabled) {
      next += interval;
      if (wake.wait_until(lock, next, [this] { return !enabled; })) break;
      if (bar.fetch_add(1) + 1 >= 100) {
        flags.stopSearch.store(true, std::memory_order_relaxed);
        break;
      }
    }
  }

  std::atomic<int> bar{0};
  std::mutex mutex;
  std::condition_variable wake;
  bool enabled = true;
  std::thread thread;
};

// " score <cp N | mate N> pv <moves>": the score as every front end reports
// it (a mate only where proven) and the principal line in book notation.
std::string scoreAndLine(const ReportedScore& score, const Move& best, const std::vector<Move>& line) {
  std::string text = " score " + uciScoreText(score) + " pv";
  if (line.empty()) text += ' ' + bookText(best);
  for (const Move& m : line) text += ' ' + bookText(m);
  return text;
}

struct BenchPosition {
  const char* name;
  const char* fen;
};

// Opening, middle games and endgames; the node total over them is the
// search's signature.
constexpr std::array benchPositions = {
    BenchPosition{"opening", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w"},
    BenchPosition{"central cannon", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b"},
    BenchPosition{"screen horses", "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R w"},
    BenchPosition{"soldier push", "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/2P6/P3P1P1P/1C2C1N2/9/RNBAKAB1R b"},
    BenchPosition{"tanks out", "2bakab2/9/2n1c1n2/p1p1p1p1p/4r4/2P3R2/P3P1P1P/2N1C1N2/9/2BAKAB2 w"},
    BenchPosition{"full middle game", "r2akab2/4n4/b1n1c2c1/p1p3p1p/4p4/6P2/P1P1P3P/1CN1B1NC1/4A4/R2AK1B1R w"},
    BenchPosition{"tank raid", "2bak4/4a4/2n1b4/p3p1R1p/2p6/6r2/P1P1P3P/2N1B4/4A4/3AK1B2 w"},
    BenchPosition{"thinned middle game", "r3kab2/4a4/2n1b2c1/p1p1p3p/6p2/2P6/P3P1P1P/1C2B1N2/4A4/R2AK1B1R b"},
    BenchPosition{"tank and horse", "3k5/4a4/4ba3/9/2N6/9/9/4B4/9/3AK1R2 w"},
    BenchPosition{"cannon and soldier", "4k4/4a4/3a5/9/2p1p4/9/4P4/2C6/4K4/9 w"},
    BenchPosition{"tank against tank", "3ak4/9/4b4/9/9/2R6/9/9/4r4/3K5 w"},
    BenchPosition{"horse against soldier", "3k5/9/3a5/4p4/9/2N6/9/9/4K4/9 w"},
};

// Reads "<pos> --name value ..." in any order: the one positional argument
// into posArg, each option through `option`, which answers an error text, or
// an empty one when it took the value. The first error is the answer.
template <class OptionFn>
std::string readArgs(const Args& args, const char* usage, std::string& posArg, OptionFn option) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      if (!posArg.empty()) return usage;
      posArg = a;
      continue;
    }
    if (i + 1 >= args.size()) return "option " + a + " needs a value";
    if (std::string error = option(a, args[++i]); !error.empty()) return error;
  }
  return posArg.empty() ? std::string(usage) : std::string();
}

}  // namespace

int cmdSearch(const Args& args, std::ostream& out, std::ostream& err) {
  constexpr const char* usage =
      "usage: tavoli-cli search <pos> --depth N [--mode plain|mtd|aspiration] [--window W] [--hash on|off] "
      "[--null on|off] [--seed S]";
  std::string posArg;
  std::uint64_t depth = 0;
  std::uint64_t window = 50;
  std::uint64_t seed = 1;
  std::string mode = "plain";
  bool hash = true;
  bool nullmove = true;
  bool haveDepth = false;
  const std::string error = readArgs(args, usage, posArg, [&](const std::string& a, const std::string& v) {
    if (a == "--depth") {
      if (!parseNumber(v, 1, MaxSearchDepth, depth)) return std::string("depth must be a number from 1 to 256");
      haveDepth = true;
    } else if (a == "--mode") {
      if (v != "plain" && v != "mtd" && v != "aspiration") return std::string("mode must be plain, mtd or aspiration");
      mode = v;
    } else if (a == "--window") {
      if (!parseNumber(v, 0, 1000000, window)) return std::string("window must be a number from 0 to 1000000");
    } else if (a == "--hash") {
      if (!parseOnOff(v, hash)) return std::string("--hash takes on or off");
    } else if (a == "--null") {
      if (!parseOnOff(v, nullmove)) return std::string("--null takes on or off");
    } else if (a == "--seed") {
      if (!parseNumber(v, 0, 4294967295u, seed)) return std::string("seed must be a number from 0 to 4294967295");
    } else {
      return "unknown option '" + a + "'";
    }
    return std::string();
  });
  if (!error.empty()) return fail(err, error);
  if (!haveDepth) return fail(err, usage);
  PositionResult r = parsePositionArg(posArg);
  if (!r.position) return fail(err, r.error);

  SearchOptions options;
  options.nullmove = nullmove;
  options.hash = hash;
  options.mtd = mode == "mtd";
  options.aspiration = mode == "aspiration";
  options.aspirationwin = static_cast<int>(window);
  auto s = std::make_unique<Searcher>(options);
  s->startTurn(static_cast<std::uint32_t>(seed), r.position->sideToMove);
  s->engine.setDepth(static_cast<std::int32_t>(depth));
  std::int32_t score = 0;
  s->engine.search(r.position->board, score);
  Move best;
  s->engine.getBestMove(best);
  if (best.piece != 0) {
    const std::vector<Move> line = s->engine.principalLine(r.position->board, r.position->sideToMove);
    const ReportedScore reported =
        reportScore(r.position->board, r.position->sideToMove, best.score, static_cast<std::int32_t>(depth), line);
    out << "line" << scoreAndLine(reported, best, line) << '\n';
  }
  out << "bestmove " << bookText(best) << " score " << best.score << " nodes " << s->engine.getNodes() << '\n';
  return ExitOk;
}

int cmdGo(const Args& args, std::ostream& out, std::ostream& err) {
  constexpr const char* usage =
      "usage: tavoli-cli go <pos> [--seconds T] [--depth D] [--seed S] [--deepest] [--strength N]";
  std::string posArg;
  std::uint64_t seconds = 6;
  std::uint64_t maxDepth = 0;  // 0: only the time ends the search
  std::uint64_t seed = 1;
  std::uint64_t strength = FullStrength;
  bool deepest = false;
  Args rest;
  for (const std::string& a : args) {
    if (a == "--deepest")
      deepest = true;
    else
      rest.push_back(a);
  }
  const std::string error = readArgs(rest, usage, posArg, [&](const std::string& a, const std::string& v) {
    if (a == "--seconds") {
      if (!parseNumber(v, 1, 3600, seconds)) return std::string("seconds must be a number from 1 to 3600");
    } else if (a == "--depth") {
      if (!parseNumber(v, 4, 254, maxDepth)) return std::string("depth must be a number from 4 to 254");
    } else if (a == "--seed") {
      if (!parseNumber(v, 0, 4294967295u, seed)) return std::string("seed must be a number from 0 to 4294967295");
    } else if (a == "--strength") {
      if (!parseNumber(v, WeakestStrength, FullStrength, strength))
        return std::string("strength must be a number from 1 to 8");
    } else {
      return "unknown option '" + a + "'";
    }
    return std::string();
  });
  if (!error.empty()) return fail(err, error);
  PositionResult r = parsePositionArg(posArg);
  if (!r.position) return fail(err, r.error);

  // One line per finished iteration, and the timer's position as each began.
  // With a depth limit, the time is up as soon as a deeper iteration begins:
  // that iteration is cut like one the clock ends, whatever the machine's speed.
  class Lines : public DeepeningObserver {
   public:
    Lines(std::ostream& o, const ThinkTimer& t, SearchFlags& f, std::int32_t limit, const Position& p)
        : out(o), timer(t), flags(f), maxDepth(limit), scores(p.board, p.sideToMove) {}
    void iterationStarting(std::int32_t depth) override {
      barPosition = timer.position();
      if (maxDepth > 0 && depth > maxDepth) flags.stopSearch.store(true, std::memory_order_relaxed);
    }
    void iterationFinished(const IterationReport& i) override {
      out << "depth " << i.depth << " nodes " << i.nodes << " time " << i.micros / 1000 << " bestmove "
          << bookText(i.best);
      if (i.best.piece != 0) {
        std::vector<Move> line = i.line;
        const ReportedScore score = scores.report(i.best.score, i.depth, line);
        out << scoreAndLine(score, i.best, line);
      }
      out << '\n';
    }
    int barPosition = 0;

   private:
    std::ostream& out;
    const ThinkTimer& timer;
    SearchFlags& flags;
    std::int32_t maxDepth;
    ScoreReporter scores;
  };

  SearchOptions options;
  options.strength = static_cast<int>(strength);
  auto s = std::make_unique<Searcher>(options);
  s->startTurn(static_cast<std::uint32_t>(seed), r.position->sideToMove);
  DeepeningResult result;
  int position = 0;
  {
    ThinkTimer timer(s->engine.getFlags(), std::chrono::milliseconds(seconds * 10));
    Lines lines(out, timer, s->engine.getFlags(), static_cast<std::int32_t>(maxDepth), *r.position);
    result = deepen(s->engine, r.position->board, &lines);
    timer.disable();
    position = lines.barPosition;
  }
  const std::int32_t depth = result.depth;
  if (depth == 256) position = 100;
  out << "AI: Depth: " << depth - 2 << " + " << 100 - position << "%\n";
  const Move chosen = result.chosen(deepest ? MoveFrom::Deepest : MoveFrom::First);
  if ((depth > 4 || result.limited) && chosen.piece != 0) {
    out << "bestmove " << bookText(chosen) << '\n';
  } else if (depth < 256) {
    out << "AI needs more time.\n";
  } else {
    out << "I Lose, You Win.\n";
  }
  return ExitOk;
}

namespace {

// The game in a PGN file (`number` counts from 1), or why there is none.
std::string readPgnGame(const std::string& path, std::uint64_t number, Position& start, std::vector<Move>& moves) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read '" + path + "'";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const PgnFile file = readPgn(text);
  if (!file.error.empty()) return path + ": " + file.error;
  if (number > file.games.size()) {
    return path + " holds " + std::to_string(file.games.size()) + " game(s), not " + std::to_string(number);
  }
  const PgnGame& game = file.games[number - 1];
  if (!game.error.empty()) return path + ", game " + std::to_string(number) + ", " + game.error;
  start = game.start;
  moves = game.moves;
  return {};
}

bool isPgnName(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".pgn";
}

}  // namespace

int cmdAnalyse(const Args& args, std::ostream& out, std::ostream& err) {
  constexpr const char* usage =
      "usage: tavoli-cli analyse <pos | FEN | PGN file> [--moves \"M1 M2 ...\"] [--game N] [--depth D] "
      "[--seconds T] [--seed S]";
  std::string movesArg;
  bool haveMoves = false;
  std::uint64_t gameNumber = 0;
  std::string posArg;
  std::uint64_t maxDepth = 6;
  std::uint64_t seconds = 0;  // 0: only the depth ends the analysis
  std::uint64_t seed = 1;
  const std::string error = readArgs(args, usage, posArg, [&](const std::string& a, const std::string& v) {
    if (a == "--depth") {
      if (!parseNumber(v, 4, 254, maxDepth)) return std::string("depth must be a number from 4 to 254");
    } else if (a == "--seconds") {
      if (!parseNumber(v, 1, 3600, seconds)) return std::string("seconds must be a number from 1 to 3600");
    } else if (a == "--seed") {
      if (!parseNumber(v, 0, 4294967295u, seed)) return std::string("seed must be a number from 0 to 4294967295");
    } else if (a == "--moves") {
      movesArg = v;
      haveMoves = true;
    } else if (a == "--game") {
      if (!parseNumber(v, 1, 100000, gameNumber)) return std::string("--game needs a game number from 1");
    } else {
      return "unknown option '" + a + "'";
    }
    return std::string();
  });
  if (!error.empty()) return fail(err, error);
  std::optional<Position> startPosition;
  std::vector<Move> played;
  const bool pgn = isPgnName(posArg);
  if (pgn) {
    if (haveMoves) return fail(err, "--moves goes with a position; a PGN file brings its own moves");
    Position start;
    if (std::string why = readPgnGame(posArg, std::max<std::uint64_t>(gameNumber, 1), start, played); !why.empty())
      return fail(err, why);
    startPosition = start;
  } else {
    if (gameNumber > 0) return fail(err, "--game goes with a PGN file");
    // A bare FEN is taken too, as other programs print it.
    PositionResult r = parsePositionArg(posArg);
    if (!r.position) {
      FenResult fen = parseFen(posArg);
      if (!fen.position) return fail(err, r.error);
      r.position = fen.position;
    }
    startPosition = r.position;
    // Every move checked first, so bad input prints nothing else.
    Position now = *startPosition;
    std::istringstream words(movesArg);
    std::string word;
    while (words >> word) {
      const std::optional<Move> m = legalMoveFor(now.board, now.sideToMove, word);
      if (!m) return fail(err, "move " + std::to_string(played.size() + 1) + " '" + word + "' is not legal here");
      played.push_back(*m);
      applyMove(now.board, *m);
      now.sideToMove = static_cast<Side>(now.sideToMove ^ 1);
    }
  }
  const Position& p = *startPosition;

  if (pgn || haveMoves) {
    // The whole game. The keys are drawn once from the seed, as a turn of
    // `go` draws them; every position is searched with the same ones.
    auto s = std::make_unique<Searcher>(SearchOptions{});
    s->startTurn(static_cast<std::uint32_t>(seed), p.sideToMove);
    const std::vector<Position> positions = gamePositions(p, played);
    const std::vector<PositionKey> keys = gamePositionKeys(positions);
    std::vector<PositionScore> scores;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      s->engine.getFlags().stopSearch.store(false);
      s->engine.getFlags().aiThinking.store(true);
      std::optional<ThinkTimer> timer;
      if (seconds > 0) timer.emplace(s->engine.getFlags(), std::chrono::milliseconds(seconds * 10));
      scores.push_back(scorePosition(s->engine, positions[i], std::span(keys).first(i),
                                     static_cast<std::int32_t>(maxDepth)));
    }
    const std::vector<MoveVerdict> verdicts = judgeMoves(played, scores);
    const auto cp = [](std::int32_t v) { return (v >= 0 ? "+" : "") + std::to_string(v); };
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
      const MoveVerdict& v = verdicts[i];
      out << (i + 1) << ' ' << uciMoveText(played[i]) << " before " << cp(v.before) << " after " << cp(v.after)
          << " best " << (v.best.piece != 0 ? uciMoveText(v.best) : std::string("-"));
      if (v.mark != MoveMark::None) out << ' ' << markText(v.mark);
      out << '\n';
    }
    return ExitOk;
  }

  const std::vector<Move> legal = legalMoves(p.board, p.sideToMove);
  if (legal.empty()) {
    out << "no legal move: the side to move has lost\n";
    return ExitOk;
  }
  for (const Move& m : legal) {
    if (kindOf(p.board.at(m.to())) == King) {
      out << "bestmove " << uciMoveText(m) << " takes the King\n";
      return ExitOk;
    }
  }

  // One line per finished iteration; the depth limit ends the loop after the
  // iteration that reaches it, the clock (when given) any time.
  class Lines : public DeepeningObserver {
   public:
    Lines(std::ostream& o, SearchFlags& f, std::int32_t limit, const Position& position)
        : out(o), flags(f), maxDepth(limit), scores(position.board, position.sideToMove) {}
    void iterationFinished(const IterationReport& i) override {
      if (i.best.piece != 0) {
        std::vector<Move> line = i.line;
        if (line.empty()) line.push_back(i.best);
        const ReportedScore score = scores.report(i.best.score, i.depth, line);
        const std::uint64_t nps = i.totalMicros > 0
                                      ? i.totalNodes * 1000000 / static_cast<std::uint64_t>(i.totalMicros)
                                      : i.totalNodes;
        out << "depth " << i.depth << " score " << uciScoreText(score) << " nodes " << i.totalNodes << " nps "
            << nps << " pv";
        for (const Move& m : line) out << ' ' << uciMoveText(m);
        out << '\n';
        best = i.best;
      }
      if (i.depth >= maxDepth) flags.stopSearch.store(true, std::memory_order_relaxed);
    }
    Move best{};

   private:
    std::ostream& out;
    SearchFlags& flags;
    std::int32_t maxDepth;
    ScoreReporter scores;
  };

  auto s = std::make_unique<Searcher>(SearchOptions{});
  s->startTurn(static_cast<std::uint32_t>(seed), p.sideToMove);
  Lines lines(out, s->engine.getFlags(), static_cast<std::int32_t>(maxDepth), p);
  DeepeningResult result;
  {
    std::optional<ThinkTimer> timer;
    if (seconds > 0) timer.emplace(s->engine.getFlags(), std::chrono::milliseconds(seconds * 10));
    result = deepen(s->engine, p.board, &lines);
  }
  if (lines.best.piece != 0) {
    out << "bestmove " << uciMoveText(lines.best) << '\n';
  } else if (result.depth == 256) {
    out << "no acceptable move: every move loses the King\n";
  } else {
    out << "no iteration finished in time\n";
  }
  return ExitOk;
}

int cmdBench(const Args& args, std::ostream& out, std::ostream& err) {
  constexpr const char* usage = "usage: tavoli-cli bench [--depth N]";
  std::uint64_t depth = 6;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--depth" || i + 1 >= args.size()) return fail(err, usage);
    if (!parseNumber(args[++i], 4, 20, depth)) return fail(err, "depth must be a number from 4 to 20");
  }
  auto s = std::make_unique<Searcher>(SearchOptions{});
  std::uint64_t totalNodes = 0;
  std::int64_t totalMicros = 0;
  for (const BenchPosition& p : benchPositions) {
    const FenResult fen = parseFen(p.fen);
    if (!fen.position) return fail(err, std::string("bench position '") + p.name + "': " + fen.error);
    s->startTurn(1, fen.position->sideToMove);
    s->engine.resetNodes();
    std::int32_t score = 0;
    const auto start = Clock::now();
    for (std::int32_t d = 4; d <= static_cast<std::int32_t>(depth); d += 2) {
      s->engine.setDepth(d);
      s->engine.search(fen.position->board, score);
    }
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    Move best;
    s->engine.getBestMove(best);
    out << p.name << ": nodes " << s->engine.getNodes() << " time " << micros / 1000 << " ms bestmove "
        << bookText(best) << '\n';
    totalNodes += s->engine.getNodes();
    totalMicros += micros;
  }
  const std::uint64_t nps =
      totalMicros > 0 ? totalNodes * 1000000 / static_cast<std::uint64_t>(totalMicros) : totalNodes;
  out << "nodes " << totalNodes << " nps " << nps << '\n';
  return ExitOk;
}

}  // namespace tavoli::cli
