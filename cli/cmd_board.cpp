// Commands over the board, the rules and the evaluation.

#include <chrono>
#include <ostream>

#include "board/cmgenerator.h"
#include "board/kings.h"
#include "board/perft.h"
#include "commands.h"
#include "eval/varuvoeval.h"
#include "position.h"

namespace tavoli::cli {
namespace {

// A whole number in [lo, hi] as an int.
bool parseInt(const std::string& text, int lo, int hi, int& value) {
  std::uint64_t v = 0;
  if (!parseNumber(text, static_cast<std::uint64_t>(lo), static_cast<std::uint64_t>(hi), v)) return false;
  value = static_cast<int>(v);
  return true;
}

// The single <pos> argument of a command, or a failure already reported.
std::optional<Position> onePosition(const Args& args, const char* usage, std::ostream& err) {
  if (args.size() != 1) {
    fail(err, std::string("usage: tavoli-cli ") + usage);
    return std::nullopt;
  }
  PositionResult r = parsePositionArg(args[0]);
  if (!r.position) fail(err, r.error);
  return r.position;
}

}  // namespace

int cmdMoves(const Args& args, std::ostream& out, std::ostream& err) {
  const auto pos = onePosition(args, "moves <pos>", err);
  if (!pos) return ExitBadInput;
  CMgenerator gen;
  MoveList list{};
  const int n = gen.generateMoves(list, pos->board, pos->sideToMove);
  for (int i = 1; i <= n; ++i) out << bookText(list[i]) << '\n';
  out << "count " << n << '\n';
  return ExitOk;
}

int cmdPerft(const Args& args, std::ostream& out, std::ostream& err) {
  constexpr const char* usage = "usage: tavoli-cli perft <depth 1..7> <pos> [--divide]";
  bool divide = false;
  Args rest;
  for (const auto& a : args) {
    if (a == "--divide") {
      divide = true;
    } else if (a.rfind("--", 0) == 0) {
      return fail(err, "unknown option '" + a + "'");
    } else {
      rest.push_back(a);
    }
  }
  int depth = 0;
  if (rest.size() != 2 || !parseInt(rest[0], 1, 7, depth)) return fail(err, usage);
  PositionResult r = parsePositionArg(rest[1]);
  if (!r.position) return fail(err, r.error);

  CMgenerator gen;
  Board board = r.position->board;
  if (divide) {
    std::uint64_t total = 0;
    for (const PerftDivide& d : perftDivide(gen, board, r.position->sideToMove, depth)) {
      out << bookText(d.move) << ' ' << d.count << '\n';
      total += d.count;
    }
    out << total << '\n';
  } else {
    out << perft(gen, board, r.position->sideToMove, depth) << '\n';
  }
  return ExitOk;
}

int cmdEval(const Args& args, std::ostream& out, std::ostream& err) {
  const auto pos = onePosition(args, "eval <pos>", err);
  if (!pos) return ExitBadInput;
  if (kingsPresent(pos->board)) return fail(err, "the position needs both Kings");
  varuvoEval eval;
  out << eval.evaluate(pos->board, pos->sideToMove) << '\n';
  return ExitOk;
}

int cmdFen(const Args& args, std::ostream& out, std::ostream& err) {
  const auto pos = onePosition(args, "fen <pos>", err);
  if (!pos) return ExitBadInput;
  out << toFen(pos->board, pos->sideToMove) << '\n';
  return ExitOk;
}

int cmdCbs(const Args& args, std::ostream& out, std::ostream& err) {
  const auto pos = onePosition(args, "cbs <pos>", err);
  if (!pos) return ExitBadInput;
  out << boardStateTextOf(pos->board, pos->sideToMove);
  return ExitOk;
}

int cmdBenchPerft(const Args& args, std::ostream& out, std::ostream& err) {
  int depth = 5;
  if (args.size() > 1 || (args.size() == 1 && !parseInt(args[0], 1, 7, depth))) {
    return fail(err, "usage: tavoli-cli bench-perft [depth 1..7]");
  }
  CMgenerator gen;
  Board board = InitialBoard;
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t leaves = perft(gen, board, Bottom, depth);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out << "depth " << depth << " time " << static_cast<long long>(seconds * 1000) << " ms nps "
      << static_cast<long long>(seconds > 0 ? leaves / seconds : 0) << '\n';
  out << leaves << '\n';
  return ExitOk;
}

}  // namespace tavoli::cli
