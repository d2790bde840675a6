// Opening-book commands: the candidates the book offers after a game, and the
// book written back to a file.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands.h"
#include "search/booknotation.h"
#include "search/openingbook.h"

namespace tavoli::cli {
namespace {

struct BookArgs {
  std::optional<std::string> bookFile;
  bool builtin = true;
  std::optional<Side> side;
  std::vector<std::string> positional;
};

// Splits the options shared by the book commands from the other arguments;
// an error text when an option is malformed.
std::string parseBookArgs(const Args& args, BookArgs& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--book" || a == "--side") {
      if (i + 1 >= args.size()) return a + " needs a value";
      const std::string& value = args[++i];
      if (a == "--book") {
        out.bookFile = value;
      } else if (value == "top") {
        out.side = Top;
      } else if (value == "bottom") {
        out.side = Bottom;
      } else {
        return "--side must be top or bottom, not '" + value + "'";
      }
    } else if (a == "--no-builtin") {
      out.builtin = false;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return "unknown option '" + a + "'";
    } else {
      out.positional.push_back(a);
    }
  }
  return {};
}

// Loads the book as the program does; a refused file is reported and the
// built-in lines still load.
void loadForCommand(OpeningBook& book, const BookArgs& args, std::ostream& err) {
  if (!args.bookFile && !args.builtin) return;
  const BookLoadResult r = book.loadBook(args.bookFile.value_or(std::string()), args.builtin);
  if (!r.fileProblem.empty())
    err << "tavoli-cli: warning: " << r.fileProblem << '\n';
  else if (args.bookFile && !r.fileRead)
    err << "tavoli-cli: note: no book file '" << *args.bookFile << "'\n";
}

}  // namespace

int cmdBookCandidates(const Args& args, std::ostream& out, std::ostream& err) {
  BookArgs parsed;
  if (const std::string problem = parseBookArgs(args, parsed); !problem.empty()) return fail(err, problem);
  if (!parsed.side) return fail(err, "book-candidates needs --side top|bottom");
  std::vector<Move> game;
  for (const std::string& text : parsed.positional) {
    const auto m = readBookMove(text);
    if (!m) return fail(err, "'" + text + "' is not a move in book notation (such as H7E7)");
    Move move;
    move.fromX = m->fromX;
    move.fromY = m->fromY;
    move.toX = m->toX;
    move.toY = m->toY;
    game.push_back(move);
  }
  OpeningBook book;
  loadForCommand(book, parsed, err);
  const std::vector<BookMove> candidates = book.bookCandidates(game, *parsed.side);
  for (const BookMove& c : candidates) out << writeBookMove(c) << '\n';
  out << "count " << candidates.size() << '\n';
  return ExitOk;
}

int cmdBookSave(const Args& args, std::ostream& out, std::ostream& err) {
  BookArgs parsed;
  if (const std::string problem = parseBookArgs(args, parsed); !problem.empty()) return fail(err, problem);
  if (parsed.side) return fail(err, "book-save takes no --side");
  if (parsed.positional.size() != 1) return fail(err, "book-save needs exactly one output file");
  OpeningBook book;
  loadForCommand(book, parsed, err);
  const BookSaveResult saved = book.saveBook(parsed.positional.front());
  if (!saved.saved) return fail(err, "the book was not saved: " + saved.error);
  out << "lines " << book.lineCount() << '\n';
  return ExitOk;
}

}  // namespace tavoli::cli
