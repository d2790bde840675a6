// Opening-book text, a whole file: parsing with redundant-line removal, the
// candidates after a few fixed games, saving to memory and loading again.
// A text that yields no line leaves a book that already holds lines as it
// was; what loads saves to a text that loads to the same lines.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "fuzztarget.h"
#include "search/booknotation.h"
#include "search/openingbook.h"

namespace {

using tavoli::BookMove;
using tavoli::Move;
using tavoli::OBMLink;
using tavoli::OBMoveLink;
using tavoli::OpeningBook;
using tavoli::fuzz::require;

Move played(const BookMove& m) {
  Move move;
  move.fromX = m.fromX;
  move.fromY = m.fromY;
  move.toX = m.toX;
  move.toY = m.toY;
  return move;
}

std::vector<Move> game(std::initializer_list<const char*> moves) {
  std::vector<Move> out;
  for (const char* text : moves) out.push_back(played(*tavoli::readBookMove(text)));
  return out;
}

// Does `shorter` begin `longer` under orientation `s`?
bool begins(const OBMLink& shorter, const OBMLink& longer, int s) {
  if (shorter.size() > longer.size()) return false;
  for (std::size_t i = 0; i < shorter.size(); ++i) {
    if (tavoli::transformBookMove(shorter[i], s) != longer[i]) return false;
  }
  return true;
}

// Two lines that neither begins the other in any orientation: a book that
// already holds them must keep them through any load.
constexpr std::string_view kPriorLines = "H2E2H9G7\r\nB0C2B9C7I0I1\r\n";

std::filesystem::path scratchFile() { return tavoli::fuzz::scratchFolder() / "book.dat"; }

}  // namespace

TAVOLI_FUZZ_TARGET(book) {
  const std::string_view text = tavoli::fuzz::asText(data, size);

  OpeningBook book;
  const int accepted = book.parseBook(text);
  const OBMoveLink lines = book.lines();
  require(accepted >= 0 && static_cast<std::size_t>(accepted) >= lines.size(), "accepted counts every kept line");
  require(accepted > 0 || lines.empty(), "a book with lines accepted some");
  for (const OBMLink& line : lines) {
    require(!line.empty(), "no empty line after a load");
    for (const BookMove& m : line) {
      require(tavoli::onBoard(m.from()) && tavoli::onBoard(m.to()), "book squares are on the board");
    }
  }
  // No line begins a later one in any orientation (checked in full on
  // small books; the trie does it for all).
  if (lines.size() <= 64) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (std::size_t j = i + 1; j < lines.size(); ++j) {
        for (int s = 0; s < tavoli::BookSymmetries; ++s) {
          require(!begins(lines[i], lines[j], s), "no line begins a later line");
        }
      }
    }
  }

  // Saved to memory, the text loads to the same lines.
  const std::string saved = book.bookText();
  OpeningBook reloaded;
  require(reloaded.parseBook(saved) == static_cast<int>(lines.size()), "the saved text loads every line");
  require(reloaded.lines() == lines, "the saved text loads the same lines");

  // A file with the same text loads the same lines (a byte-order mark is
  // the file's, not the text's).
  {
    const std::filesystem::path file = scratchFile();
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    OpeningBook fromFile;
    const tavoli::BookLoadResult r = fromFile.loadBook(file, false);
    require(r.fileRead && r.fileProblem.empty(), "a small book file is read");
    std::string_view withoutMark = text;
    if (withoutMark.substr(0, 3) == "\xEF\xBB\xBF") withoutMark.remove_prefix(3);
    OpeningBook direct;
    (void)direct.parseBook(withoutMark);
    require(fromFile.lines() == direct.lines(), "file and text load the same lines");
  }

  // Candidates after fixed games, and after the opening moves of the first
  // line, which must offer that line's next move.
  for (const auto& g : {game({}), game({"H7E7"}), game({"B7E7", "H0G2"}), game({"H2E2", "H9G7", "H7H3"})}) {
    for (const tavoli::Side side : {tavoli::Top, tavoli::Bottom}) {
      for (const BookMove& c : book.bookCandidates(g, side)) {
        require(tavoli::onBoard(c.from()) && tavoli::onBoard(c.to()), "candidates are on the board");
        require((c.fromY <= 5) == (side == tavoli::Top), "candidates start on the mover's half");
      }
    }
  }
  if (!lines.empty()) {
    const OBMLink& first = lines.front();
    std::vector<Move> history;
    // Real lines run to a few dozen moves; longer ones are walked that far.
    for (const BookMove& next : std::span(first).first(std::min<std::size_t>(first.size(), 40))) {
      const tavoli::Side side = next.fromY <= 5 ? tavoli::Top : tavoli::Bottom;
      const std::vector<BookMove> candidates = book.bookCandidates(history, side);
      bool offered = false;
      for (const BookMove& c : candidates) offered = offered || c == next;
      require(offered, "a line's next move is a candidate after its beginning");
      require(book.bookLookup(history, side).has_value(), "a lookup finds a move where candidates exist");
      history.push_back(played(next));
    }
  }

  // A text that yields no line leaves a book with lines as it was.
  OpeningBook prior;
  (void)prior.parseBook(kPriorLines);
  const OBMoveLink before = prior.lines();
  if (prior.parseBook(text) == 0) require(prior.lines() == before, "a text with no line changes nothing");
  return 0;
}
