#include "cli.h"

#include <array>
#include <ostream>

#include "commands.h"
#include "search/booknotation.h"

namespace tavoli::cli {
namespace {

constexpr std::array commands = {
    Command{"moves", "moves <pos>                      pseudo-legal moves in generation order", cmdMoves},
    Command{"perft", "perft <depth> <pos> [--divide]   leaves of the legal move tree", cmdPerft},
    Command{"eval", "eval <pos>                       static evaluation, Top's point of view", cmdEval},
    Command{"fen", "fen <pos>                        the position as FEN", cmdFen},
    Command{"cbs", "cbs <pos>                        the position as board-state text", cmdCbs},
    Command{"notation",
            "notation <pos> --format words|wxf|chinese|iccs|uci [--from wxf|chinese|iccs|uci] [--simplified]\n"
            "                 [moves ...]      each move (coordinates unless --from) in the chosen notation",
            cmdNotation},
    Command{"pgn", "pgn <file> [--game N]            a PGN game's tags, moves in coordinates, last position, result",
            cmdPgn},
    Command{"pgn-write",
            "pgn-write <pos> --format wxf|chinese|iccs [--result R] [--simplified] [moves ...]\n"
            "                                   the PGN of the moves (coordinates) on standard output",
            cmdPgnWrite},
    Command{"fen-check", "fen-check <FEN>                  ok, or why the position cannot start a game", cmdFenCheck},
    Command{"bench-perft", "bench-perft [depth]              time perft from the opening (default 5)", cmdBenchPerft},
    Command{"book-candidates",
            "book-candidates [--book F] [--no-builtin] --side top|bottom [moves ...]\n"
            "                                   the book's moves after a game in book notation",
            cmdBookCandidates},
    Command{"book-save", "book-save OUT [--book F] [--no-builtin]  load the book and write it to OUT", cmdBookSave},
    Command{"search",
            "search <pos> --depth N [...]     one root search; options --mode plain|mtd|aspiration,\n"
            "                                   --window W, --hash on|off, --null on|off, --seed S",
            cmdSearch},
    Command{"go",
            "go <pos> [--seconds T] [--depth D] [--seed S] [--deepest] [--strength N]\n"
            "                                   the AI's thinking loop under a time limit (default 6 s),\n"
            "                                   at a step 1..8 of the strength ladder (default 8, full)",
            cmdGo},
    Command{"analyse",
            "analyse <pos | FEN | PGN file> [--moves \"M1 M2 ...\"] [--game N] [--depth D] [--seconds T] [--seed S]\n"
            "                                   per finished iteration: depth, score, nodes, nps and the\n"
            "                                   principal line (default depth 6); with --moves or a PGN\n"
            "                                   file one line per move: ply, move, scores before and\n"
            "                                   after, best, mark",
            cmdAnalyse},
    Command{"judge",
            "judge <pos> [--limit N] [moves ...]\n                                   each move's nature (check, chase, idle) "
            "and the ruling after the last",
            cmdJudge},
    Command{"uci", "uci                              a UCI Xiangqi engine on standard input and output", cmdUci},
    Command{"match", "match --engine CMD [...]         our AI against a UCI engine; see the README for the options",
            cmdMatch},
    Command{"bench", "bench [--depth N]                time the search over fixed positions (default depth 6)",
            cmdBench},
};

void printHelp(std::ostream& out) {
  out << "Usage: tavoli-cli <command> [arguments]\n\n"
         "<pos> is one of:\n"
         "  startpos            the opening position, Red (Bottom) to move\n"
         "  fen:<FEN>           a Xiangqi FEN (quote it: it holds spaces)\n"
         "  <file>              a board-state file (.cbs)\n\n"
         "Commands:\n";
  for (const Command& c : commands) out << "  " << c.usage << '\n';
  out << "  --help                           this text\n";
}

}  // namespace

int fail(std::ostream& err, const std::string& message) {
  err << "tavoli-cli: " << message << '\n';
  return ExitBadInput;
}

std::string bookText(const Move& m) {
  if (m.piece == 0) return "none";
  return writeBookMove({m.fromX, m.fromY, m.toX, m.toY});
}

bool parseNumber(const std::string& text, std::uint64_t lo, std::uint64_t hi, std::uint64_t& value) {
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (v < lo || v > hi) return false;
  value = v;
  return true;
}

int runCli(const Args& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return fail(err, "no command given (see tavoli-cli --help)");
  const std::string& name = args.front();
  if (name == "--help" || name == "-h" || name == "help") {
    printHelp(out);
    return ExitOk;
  }
  for (const Command& c : commands) {
    if (name == c.name) return c.run(Args(args.begin() + 1, args.end()), out, err);
  }
  return fail(err, "unknown command '" + name + "' (see tavoli-cli --help)");
}

}  // namespace tavoli::cli
