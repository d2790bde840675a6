// tavoli-cli match: our AI, run as `tavoli-cli uci` in a child process,
// against any UCI Xiangqi engine. Each engine runs in its own process on
// pipes; the referee applies this program's rules.

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

#include "board/fen.h"
#include "commands.h"
#include "engineprocess.h"
#include "matchgame.h"
#include "board/rules.h"

namespace tavoli::cli {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t msSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

struct EngineSpec {
  std::string command;
  std::vector<std::pair<std::string, std::string>> options;
  int rankBase = 0;
};

struct Opening {
  Position start{InitialBoard, Bottom};
  bool fromStart = true;
  std::vector<Move> moves;  // played from `start` before the engines take over
  std::string text;
};

struct MatchSettings {
  EngineSpec ours;
  EngineSpec theirs;
  int games = 2;
  std::int64_t movetime = 1000;  // when no clock
  bool clock = false;
  std::int64_t clockMs = 0;
  std::int64_t incMs = 0;
  std::vector<Opening> openings;
  std::string pgnPath;
  int concurrency = 1;
};

// One side of a game as the match sees it.
struct Player {
  EngineSpec spec;
  EngineProcess process;
  std::string name;
  bool ready = false;
  std::string problem;

  bool open() {
    // The driver shakes hands and chooses Xiangqi when the engine offers variants.
    if (!process.start(spec.command, std::chrono::seconds(10)))
      return fail("no uciok from '" + spec.command + "': " + process.problem());
    name = process.engineName();
    if (name.empty()) name = spec.command;
    // Two instances of one engine are told apart by their options.
    for (const auto& [n, v] : spec.options) name += (&n == &spec.options.front().first ? " (" : ", ") + n + "=" + v;
    if (!spec.options.empty()) name += ")";
    for (const auto& [n, v] : spec.options) process.send("setoption name " + n + " value " + v);
    if (!process.send("isready") || !process.waitFor("readyok", std::chrono::seconds(10)))
      return fail("no readyok from '" + spec.command + "'");
    ready = true;
    return true;
  }
  bool fail(const std::string& why) {
    problem = why;
    return false;
  }
};

struct MoveStats {
  int moves = 0;            // moves our engine chose by a search
  int depthSum = 0;         // the deepest info depth of each
  std::vector<int> depths;  // the same, one by one
  int fullTime = 0;         // how many took at least 90 % of the time given
};

struct GameRecord {
  int index = 0;
  bool oursRed = true;
  const Opening* opening = nullptr;
  std::vector<Move> moves;
  Verdict verdict;
  std::string redName;
  std::string blackName;
  MoveStats stats;
};

std::string positionCommand(const Opening& o, const std::vector<Move>& moves, int rankBase) {
  std::string line =
      o.fromStart ? std::string("position startpos") : "position fen " + toFen(o.start.board, o.start.sideToMove);
  if (!moves.empty()) {
    line += " moves";
    for (const Move& m : moves) line += ' ' + uciMoveText(m, rankBase);
  }
  return line;
}

// Plays one game; our engine and theirs are already open.
GameRecord playGame(int index, const Opening& opening, bool oursRed, Player& ours, Player& theirs,
                    const MatchSettings& s) {
  GameRecord g;
  g.index = index;
  g.oursRed = oursRed;
  g.opening = &opening;
  g.redName = oursRed ? ours.name : theirs.name;
  g.blackName = oursRed ? theirs.name : ours.name;
  for (Player* p : {&ours, &theirs}) {
    p->process.send("ucinewgame");
    p->process.send("isready");
    p->process.waitFor("readyok", std::chrono::seconds(10));
  }
  MatchGame game(opening.start);
  std::optional<Verdict> verdict = game.verdict();
  for (const Move& m : opening.moves) {
    if (verdict) break;
    verdict = game.play(m);
  }
  std::int64_t clocks[2] = {s.clockMs, s.clockMs};  // by side flag
  while (!verdict) {
    const Side side = game.sideToMove();
    const bool oursToMove = (side == Bottom) == oursRed;
    Player& p = oursToMove ? ours : theirs;
    const char* who = side == Bottom ? "Red" : "Black";
    std::string go;
    std::int64_t allowed = s.movetime;
    if (s.clock) {
      go = "go wtime " + std::to_string(clocks[Bottom]) + " btime " + std::to_string(clocks[Top]) + " winc " +
           std::to_string(s.incMs) + " binc " + std::to_string(s.incMs);
      allowed = clocks[side];
    } else {
      go = "go movetime " + std::to_string(s.movetime);
    }
    p.process.send(positionCommand(opening, game.moves(), p.spec.rankBase));
    const auto start = Clock::now();
    p.process.send(go);
    std::vector<std::string> lines;
    const bool answered = p.process.waitFor("bestmove", std::chrono::milliseconds(allowed + 1000), &lines);
    const std::int64_t used = msSince(start);
    if (!answered) {
      verdict = Verdict{lossOf(side), std::string(who) + " gave no bestmove in time"};
      // An engine that missed its time may answer late; that answer must not
      // be taken for the next move.
      p.process.send("stop");
      p.process.waitFor("bestmove", std::chrono::milliseconds(2000));
      break;
    }
    if (s.clock) {
      clocks[side] -= used;
      if (clocks[side] < -1000) {
        verdict = Verdict{lossOf(side), std::string(who) + " lost on time"};
        break;
      }
      clocks[side] = std::max<std::int64_t>(clocks[side], 0) + s.incMs;
    }
    std::istringstream words(lines.back());
    std::string token, moveText;
    words >> token >> moveText;
    const std::optional<Move> move = legalMoveFor(game.board(), side, moveText, p.spec.rankBase);
    if (!move) {
      verdict = Verdict{lossOf(side), std::string(who) + " played an illegal move '" + moveText + "'"};
      break;
    }
    if (oursToMove) {
      int depth = 0;
      bool searched = false;
      for (const std::string& l : lines) {
        std::istringstream in(l);
        std::string a, b;
        in >> a >> b;
        if (a == "info" && b == "depth") {
          in >> depth;
          searched = true;
        }
      }
      if (searched) {
        ++g.stats.moves;
        g.stats.depthSum += depth;
        g.stats.depths.push_back(depth);
        if (used * 10 >= allowed * 9) ++g.stats.fullTime;
      }
    }
    verdict = game.play(*move);
  }
  g.moves = game.moves();
  g.verdict = *verdict;
  return g;
}

std::string pgnText(const GameRecord& g, const MatchSettings& s, const std::string& date) {
  std::ostringstream out;
  out << "[Event \"tavoli-cli match\"]\n[Site \"?\"]\n[Date \"" << date << "\"]\n[Round \"" << g.index + 1
      << "\"]\n[White \"" << g.redName << "\"]\n[Black \"" << g.blackName << "\"]\n[Result \""
      << pgnResult(g.verdict.result) << "\"]\n[Variant \"xiangqi\"]\n";
  if (!s.clock) out << "[MoveTime \"" << s.movetime << "\"]\n";  // milliseconds, no clock
  if (!g.opening->fromStart)
    out << "[SetUp \"1\"]\n[FEN \"" << toFen(g.opening->start.board, g.opening->start.sideToMove) << "\"]\n";
  if (s.clock) out << "[TimeControl \"" << s.clockMs / 1000 << '+' << s.incMs / 1000 << "\"]\n";
  out << "[Termination \"" << g.verdict.reason << "\"]\n\n";
  std::string movetext;
  Side side = g.opening->start.sideToMove;
  int number = 1;
  for (std::size_t i = 0; i < g.moves.size(); ++i) {
    if (side == Bottom)
      movetext += std::to_string(number) + ". ";
    else if (i == 0)
      movetext += std::to_string(number) + "... ";
    movetext += uciMoveText(g.moves[i]) + ' ';
    if (side == Top) ++number;
    side = static_cast<Side>(side ^ 1);
  }
  movetext += "{" + g.verdict.reason + "} " + pgnResult(g.verdict.result);
  // Lines of at most 80 characters, broken between words.
  std::string line;
  std::istringstream words(movetext);
  for (std::string w; words >> w;) {
    if (!line.empty() && line.size() + 1 + w.size() > 80) {
      out << line << '\n';
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += w;
  }
  out << line << "\n\n";
  return out.str();
}

// Openings: one per line, either UCI moves from the start position or
// "fen <FEN>" optionally followed by "moves ..."; '#' starts a comment.
bool readOpenings(const std::string& path, std::vector<Opening>& openings, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read openings file '" + path + "'";
    return false;
  }
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    Opening o;
    o.text = line;
    std::size_t i = 0;
    if (w[0] == "fen") {
      std::string fen;
      for (i = 1; i < w.size() && w[i] != "moves"; ++i) fen += w[i] + ' ';
      const FenResult r = parseFen(fen);
      if (!r.position) {
        error = path + ":" + std::to_string(number) + ": " + r.error;
        return false;
      }
      o.start = *r.position;
      o.fromStart = o.start.board == InitialBoard && o.start.sideToMove == Bottom;
      if (i < w.size()) ++i;
    }
    Board b = o.start.board;
    Side side = o.start.sideToMove;
    for (; i < w.size(); ++i) {
      const std::optional<Move> m = legalMoveFor(b, side, w[i]);
      if (!m) {
        error = path + ":" + std::to_string(number) + ": '" + w[i] + "' is not a legal move there";
        return false;
      }
      applyMove(b, *m);
      o.moves.push_back(*m);
      side = static_cast<Side>(side ^ 1);
    }
    openings.push_back(std::move(o));
    if (openings.size() > 10000) {
      error = "openings file '" + path + "' has more than 10000 lines";
      return false;
    }
  }
  if (openings.empty()) {
    error = "openings file '" + path + "' holds no opening";
    return false;
  }
  return true;
}

bool splitOption(const std::string& text, std::vector<std::pair<std::string, std::string>>& into) {
  const auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  into.emplace_back(text.substr(0, eq), text.substr(eq + 1));
  return true;
}

std::string selfPath() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "tavoli-cli";
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::string quoted(const std::string& path) {
  std::string q = "'";
  for (const char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Elo difference for a score fraction.
double eloOf(double score) { return -400.0 * std::log10(1.0 / score - 1.0); }

std::string fixed1(double v) {
  std::ostringstream o;
  o << std::fixed << std::setprecision(1) << v + 0.0;  // no "-0.0"
  return o.str();
}

}  // namespace

int cmdMatch(const Args& args, std::ostream& out, std::ostream& err) {
  constexpr const char* usage =
      "usage: tavoli-cli match --engine CMD [--engine-option NAME=VALUE ...] [--games N] "
      "[--movetime MS | --tc SECONDS+INC] [--our-option NAME=VALUE ...] [--openings FILE] [--pgn OUT] "
      "[--concurrency 1|2] [--engine-ranks 0|1] [--our-engine CMD]";
  MatchSettings s;
  s.ours.command = quoted(selfPath()) + " uci";
  bool haveMovetime = false;
  std::string openingsPath;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return fail(err, a.rfind("--", 0) == 0 ? "option " + a + " needs a value" : usage);
    const std::string& v = args[++i];
    std::uint64_t n = 0;
    if (a == "--engine") {
      s.theirs.command = v;
    } else if (a == "--our-engine") {
      s.ours.command = v;  // another build of ours, say; this executable's uci by default
    } else if (a == "--engine-option") {
      if (!splitOption(v, s.theirs.options)) return fail(err, "--engine-option takes NAME=VALUE");
    } else if (a == "--our-option") {
      if (!splitOption(v, s.ours.options)) return fail(err, "--our-option takes NAME=VALUE");
    } else if (a == "--games") {
      if (!parseNumber(v, 1, 10000, n)) return fail(err, "games must be a number from 1 to 10000");
      s.games = static_cast<int>(n);
    } else if (a == "--movetime") {
      if (!parseNumber(v, 10, 3600000, n)) return fail(err, "movetime must be a number of ms from 10 to 3600000");
      s.movetime = static_cast<std::int64_t>(n);
      haveMovetime = true;
    } else if (a == "--tc") {
      const auto plus = v.find('+');
      std::uint64_t secs = 0, inc = 0;
      if (plus == std::string::npos || !parseNumber(v.substr(0, plus), 1, 36000, secs) ||
          !parseNumber(v.substr(plus + 1), 0, 600, inc))
        return fail(err, "--tc takes SECONDS+INC, e.g. 60+1");
      s.clock = true;
      s.clockMs = static_cast<std::int64_t>(secs) * 1000;
      s.incMs = static_cast<std::int64_t>(inc) * 1000;
    } else if (a == "--openings") {
      openingsPath = v;
    } else if (a == "--pgn") {
      s.pgnPath = v;
    } else if (a == "--concurrency") {
      if (!parseNumber(v, 1, 2, n)) return fail(err, "concurrency must be 1 or 2");
      s.concurrency = static_cast<int>(n);
    } else if (a == "--engine-ranks") {
      if (!parseNumber(v, 0, 1, n)) return fail(err, "engine-ranks must be 0 or 1");
      s.theirs.rankBase = static_cast<int>(n);
    } else {
      return fail(err, "unknown option '" + a + "'");
    }
  }
  if (s.theirs.command.empty()) return fail(err, usage);
  if (haveMovetime && s.clock) return fail(err, "give either --movetime or --tc, not both");
  if (!openingsPath.empty()) {
    std::string error;
    if (!readOpenings(openingsPath, s.openings, error)) return fail(err, error);
  } else {
    s.openings.push_back(Opening{});
  }
  std::ofstream pgn;
  if (!s.pgnPath.empty()) {
    pgn.open(s.pgnPath, std::ios::trunc);
    if (!pgn) return fail(err, "cannot write '" + s.pgnPath + "'");
  }

  // A child that dies must not take the match with it.
  signal(SIGPIPE, SIG_IGN);
  // The engine driver runs on Qt's event loops, one per game thread.
  ensureCoreApplication();

  char date[16];
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  std::strftime(date, sizeof date, "%Y.%m.%d", &parts);

  std::atomic<int> next{0};
  std::mutex outMutex;
  int results[3] = {0, 0, 0};  // our wins, draws, losses
  MoveStats total;
  std::string startProblem;

  const auto worker = [&] {
    Player ours{s.ours, {}, {}, false, {}};
    Player theirs{s.theirs, {}, {}, false, {}};
    if (!ours.open() || !theirs.open()) {
      const std::lock_guard lock(outMutex);
      startProblem = !ours.problem.empty() ? ours.problem : theirs.problem;
      next.store(s.games);
      return;
    }
    for (int i = next.fetch_add(1); i < s.games; i = next.fetch_add(1)) {
      const Opening& opening = s.openings[static_cast<std::size_t>(i / 2) % s.openings.size()];
      const bool oursRed = i % 2 == 0;
      GameRecord g = playGame(i, opening, oursRed, ours, theirs, s);
      const std::lock_guard lock(outMutex);
      const GameResult r = g.verdict.result;
      const int outcome = r == GameResult::Draw ? 1 : ((r == GameResult::RedWins) == oursRed ? 0 : 2);
      ++results[outcome];
      total.moves += g.stats.moves;
      total.depthSum += g.stats.depthSum;
      total.depths.insert(total.depths.end(), g.stats.depths.begin(), g.stats.depths.end());
      total.fullTime += g.stats.fullTime;
      out << "game " << i + 1 << "/" << s.games << ": " << g.redName << " (Red) - " << g.blackName << " (Black) "
          << pgnResult(r) << " {" << g.verdict.reason << "} after " << g.moves.size() << " plies; score " << results[0]
          << "-" << results[1] << "-" << results[2] << '\n'
          << std::flush;
      // Each game is written as soon as it ends, so a match cut short keeps its games.
      if (pgn) pgn << pgnText(g, s, date) << std::flush;
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < s.concurrency; ++w) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();
  if (!startProblem.empty()) return fail(err, startProblem);

  if (pgn && !pgn.flush()) return fail(err, "writing '" + s.pgnPath + "' failed");

  const int games = results[0] + results[1] + results[2];
  const double score = (results[0] + 0.5 * results[1]) / games;
  // Finished searches end early only when they reach the depth limit, which
  // happens in won or lost endings: the median says more than the mean.
  std::sort(total.depths.begin(), total.depths.end());
  out << "our AI: " << total.moves << " searched moves, depth mean "
      << (total.moves > 0 ? fixed1(static_cast<double>(total.depthSum) / total.moves) : std::string("-")) << " median "
      << (total.moves > 0 ? std::to_string(total.depths[total.depths.size() / 2]) : std::string("-"))
      << ", whole time used in " << total.fullTime << " ("
      << (total.moves > 0 ? fixed1(100.0 * total.fullTime / total.moves) : std::string("-")) << "%)\n";
  // The score's standard error from the spread of the single results.
  const double variance = (results[0] * (1 - score) * (1 - score) + results[1] * (0.5 - score) * (0.5 - score) +
                           results[2] * score * score) /
                          games;
  const double margin = 1.96 * std::sqrt(variance / games);
  // The margin is half the width of the score's 95 % interval taken to Elo;
  // near 0 % or 100 % the interval is lopsided, so it is printed as well.
  const auto eloText = [](double p) {
    return p <= 0.0 ? std::string("-inf") : p >= 1.0 ? std::string("inf") : fixed1(eloOf(p));
  };
  std::string errorText = "inf";
  if (score > 0.0 && score < 1.0 && score - margin > 0.0 && score + margin < 1.0)
    errorText = fixed1((eloOf(score + margin) - eloOf(score - margin)) / 2);
  out << "W-D-L " << results[0] << "-" << results[1] << "-" << results[2] << ", score " << fixed1(100.0 * score)
      << "%, Elo difference " << eloText(score) << " +/- " << errorText << " (95 % interval " << eloText(score - margin)
      << " .. " << eloText(score + margin) << ")\n";
  return ExitOk;
}

}  // namespace tavoli::cli
