#pragma once
// The opening book: lines of moves from the opening position, read from the
// book file and from lines built into the program, that give the AI its first
// moves without a search. Each line serves in four orientations (as written,
// mirrored left-right, turned top-bottom, both), so one line covers either
// side moving first and either wing.
//
// One program-wide book (openingBook()) lives for the whole run; every load
// adds to it, then drops lines that a later line already begins. Loads and
// saves run on the main thread, lookups on the thinking thread; a reader-writer
// lock keeps a reload from changing the lines under a running lookup.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/types.h"
#include "search/booknotation.h"

namespace tavoli {

// One line, in playing order; its first move is made from the opening position.
using OBMLink = std::vector<BookMove>;
// The book's lines, in book order. After every load it holds no empty line.
using OBMoveLink = std::vector<OBMLink>;

// A book file larger than this is refused rather than read into memory.
inline constexpr std::uintmax_t MaxBookFileBytes = std::uintmax_t{64} * 1024 * 1024;

struct BookLoadResult {
  bool loaded = false;      // this load accepted at least one line
  int accepted = 0;         // lines accepted, redundant ones included
  bool fileRead = false;    // the file's text took part in the load
  std::string fileProblem;  // why an existing file was left out; empty otherwise
};

struct BookSaveResult {
  bool saved = false;
  std::string error;
};

class OpeningBook {
 public:
  // Adds the lines of the file (a missing file is no error: it has no lines)
  // and then, unless told otherwise, the built-in lines.
  BookLoadResult loadBook(const std::filesystem::path& fileName, bool withBuiltinLines = true);
  // Adds the lines of a book text; returns how many it accepted, counting
  // those then dropped as redundant.
  int parseBook(std::string_view text);

  // Every distinct continuation of the game so far (the moves played from the
  // opening position) for the side to move, in the order the lines and
  // orientations are scanned.
  [[nodiscard]] std::vector<BookMove> bookCandidates(std::span<const Move> history, Side sideToMove) const;
  // One of the candidates, drawn uniformly with the program's generator; the
  // move's squares are set, its piece and score left 0 for the caller to fill.
  [[nodiscard]] std::optional<Move> bookLookup(std::span<const Move> history, Side sideToMove) const;

  // Writes every line in book order, one per text line, replacing the file.
  [[nodiscard]] BookSaveResult saveBook(const std::filesystem::path& fileName) const;
  [[nodiscard]] std::string bookText() const;

  [[nodiscard]] OBMoveLink lines() const;
  [[nodiscard]] std::size_t lineCount() const;

 private:
  int addLines(std::string_view text);

  mutable std::shared_mutex mutex_;
  OBMoveLink lines_;
};

// The program-wide book.
[[nodiscard]] OpeningBook& openingBook();

// The lines built into the program, upper case, in book order.
[[nodiscard]] std::span<const std::string_view> builtinBookLines();
// The same lines joined with CR LF.
[[nodiscard]] std::string builtinBookText();

// Empties every line that is a prefix, under one of the four orientations, of
// a later non-empty line, then closes the gaps. Exposed for tests.
void removeRedundantLines(OBMoveLink& lines);

}  // namespace tavoli
