#include "search/openingbook.h"

#include <bit>
#include <fstream>
#include <mutex>
#include <system_error>

#include "search/random.h"

namespace tavoli {
namespace {

// Blanks and control characters, as the book text is trimmed of them.
constexpr bool isTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isTrimmed(s.front())) s.remove_prefix(1);
  while (!s.empty() && isTrimmed(s.back())) s.remove_suffix(1);
  return s;
}

// A trimmed text line to a book line; nothing when it is a comment, too short,
// not a run of four-character moves, or holds a square off the board.
std::optional<OBMLink> parseLine(std::string_view line) {
  if (line.size() <= 3 || line.front() == ';' || line.size() % BookMoveChars != 0) return std::nullopt;
  OBMLink moves;
  moves.reserve(line.size() / BookMoveChars);
  for (std::size_t at = 0; at < line.size(); at += BookMoveChars) {
    const auto move = readBookMove(line.substr(at, BookMoveChars));
    if (!move) return std::nullopt;
    moves.push_back(*move);
  }
  return moves;
}

// Moves as small numbers: both squares are on the board, so 90 x 90 codes.
constexpr std::uint32_t moveCode(const BookMove& m) {
  const auto square = [](std::int32_t x, std::int32_t y) { return static_cast<std::uint32_t>((y - 1) * 9 + (x - 1)); };
  return square(m.fromX, m.fromY) * 90 + square(m.toX, m.toY);
}
constexpr int MoveCodeBits = 13;
static_assert(90 * 90 <= (1 << MoveCodeBits));

// The prefixes of a set of lines as a trie whose edges live in one
// open-addressing table keyed by (parent node, move code). A path from the
// root exists exactly when it is a prefix of some inserted line, so the
// redundancy test costs one probe per move instead of a comparison with every
// later line.
class PrefixTrie {
 public:
  [[nodiscard]] bool containsPath(const OBMLink& line, int symmetry) const {
    std::uint32_t node = 0;
    for (const BookMove& m : line) {
      const auto child = find(node, moveCode(transformBookMove(m, symmetry)));
      if (!child) return false;
      node = *child;
    }
    return true;
  }

  void insert(const OBMLink& line) {
    std::uint32_t node = 0;
    for (const BookMove& m : line) {
      const std::uint32_t code = moveCode(m);
      if (const auto child = find(node, code)) {
        node = *child;
        continue;
      }
      if ((used_ + 1) * 2 > keys_.size()) grow();
      const std::uint32_t child = ++nodeCount_;
      place(keyOf(node, code), child);
      node = child;
    }
  }

 private:
  static constexpr std::uint64_t EmptyKey = ~std::uint64_t{0};

  static std::uint64_t keyOf(std::uint32_t node, std::uint32_t code) {
    return (std::uint64_t{node} << MoveCodeBits) | code;
  }
  [[nodiscard]] std::size_t slotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  [[nodiscard]] std::optional<std::uint32_t> find(std::uint32_t node, std::uint32_t code) const {
    if (keys_.empty()) return std::nullopt;
    const std::uint64_t key = keyOf(node, code);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask) {
      if (keys_[slot] == key) return children_[slot];
      if (keys_[slot] == EmptyKey) return std::nullopt;
    }
  }

  void place(std::uint64_t key, std::uint32_t child) {
    const std::size_t mask = keys_.size() - 1;
    std::size_t slot = slotOf(key);
    while (keys_[slot] != EmptyKey) slot = (slot + 1) & mask;
    keys_[slot] = key;
    children_[slot] = child;
    ++used_;
  }

  void grow() {
    std::vector<std::uint64_t> oldKeys = std::move(keys_);
    std::vector<std::uint32_t> oldChildren = std::move(children_);
    const std::size_t capacity = oldKeys.empty() ? 1024 : oldKeys.size() * 2;
    keys_.assign(capacity, EmptyKey);
    children_.assign(capacity, 0);
    shift_ = 64 - std::countr_zero(capacity);
    used_ = 0;
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
      if (oldKeys[i] != EmptyKey) place(oldKeys[i], oldChildren[i]);
    }
  }

  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> children_;
  std::size_t used_ = 0;
  int shift_ = 64;
  std::uint32_t nodeCount_ = 0;
};

struct FileText {
  std::string text;
  bool exists = false;
  std::string problem;
};

// Reads at most the size cap plus one byte, so that a file growing while it
// is read is refused too, and never holds more than the cap in memory.
FileText readBookFile(const std::filesystem::path& fileName) {
  FileText result;
  std::error_code ec;
  const auto status = std::filesystem::status(fileName, ec);
  if (ec || !std::filesystem::exists(status)) return result;
  result.exists = true;
  const std::string name = fileName.string();
  if (!std::filesystem::is_regular_file(status)) {
    result.problem = "the book file '" + name + "' is not a regular file";
    return result;
  }
  const auto size = std::filesystem::file_size(fileName, ec);
  if (!ec && size > MaxBookFileBytes) {
    result.problem = "the book file '" + name + "' is larger than 64 MiB and was not read";
    return result;
  }
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    result.problem = "the book file '" + name + "' cannot be opened";
    return result;
  }
  std::string text;
  std::string chunk(std::size_t{1} << 16, '\0');
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxBookFileBytes) {
      result.problem = "the book file '" + name + "' is larger than 64 MiB and was not read";
      return result;
    }
  }
  if (in.bad()) {
    result.problem = "the book file '" + name + "' could not be read";
    return result;
  }
  result.text = std::move(text);
  return result;
}

}  // namespace

void removeRedundantLines(OBMoveLink& lines) {
  // A line goes when it begins, in some orientation, a later line. A line is
  // only ever emptied at its own turn, so every later line takes part as it
  // was loaded, redundant or not. Walking from the last line back, the trie
  // holds exactly the later lines, and one probe per move decides each line.
  std::vector<char> redundant(lines.size(), 0);
  PrefixTrie later;
  for (std::size_t i = lines.size(); i-- > 0;) {
    const OBMLink& line = lines[i];
    if (line.empty()) continue;
    for (int s = 0; s < BookSymmetries; ++s) {
      if (later.containsPath(line, s)) {
        redundant[i] = 1;
        break;
      }
    }
    later.insert(line);
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (redundant[i] || lines[i].empty()) continue;
    if (kept != i) lines[kept] = std::move(lines[i]);
    ++kept;
  }
  lines.resize(kept);
}

int OpeningBook::addLines(std::string_view text) {
  text = trim(text);
  int accepted = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (auto line = parseLine(trim(raw))) {
      lines_.push_back(std::move(*line));
      ++accepted;
    }
  }
  return accepted;
}

int OpeningBook::parseBook(std::string_view text) {
  std::unique_lock lock(mutex_);
  const int accepted = addLines(text);
  removeRedundantLines(lines_);
  return accepted;
}

BookLoadResult OpeningBook::loadBook(const std::filesystem::path& fileName, bool withBuiltinLines) {
  BookLoadResult result;
  FileText file = readBookFile(fileName);
  result.fileProblem = std::move(file.problem);
  result.fileRead = file.exists && result.fileProblem.empty();
  std::unique_lock lock(mutex_);
  // The file's lines come first, the built-in lines after them, as if the two
  // texts were one, so a built-in line that begins a file's line stays.
  // Text editors may put a UTF-8 byte-order mark before the first line.
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  std::string_view fileText = file.text;
  if (fileText.substr(0, byteOrderMark.size()) == byteOrderMark) fileText.remove_prefix(byteOrderMark.size());
  if (result.fileRead) result.accepted += addLines(fileText);
  file.text = std::string();
  if (withBuiltinLines) {
    for (const std::string_view line : builtinBookLines()) result.accepted += addLines(line);
  }
  removeRedundantLines(lines_);
  result.loaded = result.accepted > 0;
  return result;
}

std::vector<BookMove> OpeningBook::bookCandidates(std::span<const Move> history, Side sideToMove) const {
  std::shared_lock lock(mutex_);
  std::vector<BookMove> candidates;
  // Membership by move code keeps a large book's scan linear.
  std::vector<char> seen(90 * 90, 0);
  const std::size_t played = history.size();
  for (int s = 0; s < BookSymmetries; ++s) {
    for (const OBMLink& line : lines_) {
      if (line.size() <= played) continue;
      std::size_t j = 0;
      while (j < played && sameSquares(history[j], transformBookMove(line[j], s))) ++j;
      if (j != played) continue;
      const BookMove c = transformBookMove(line[played], s);
      // The source row stands in for the mover's side: in the opening each
      // side's pieces stand on its own half.
      if ((c.fromY <= 5) != (sideToMove == Top)) continue;
      char& already = seen[moveCode(c)];
      if (!already) {
        already = 1;
        candidates.push_back(c);
      }
    }
  }
  return candidates;
}

std::optional<Move> OpeningBook::bookLookup(std::span<const Move> history, Side sideToMove) const {
  const std::vector<BookMove> candidates = bookCandidates(history, sideToMove);
  if (candidates.empty()) return std::nullopt;
  const BookMove& c = candidates[randomBelow(static_cast<std::uint32_t>(candidates.size()))];
  Move move;
  move.fromX = c.fromX;
  move.fromY = c.fromY;
  move.toX = c.toX;
  move.toY = c.toY;
  return move;
}

std::string OpeningBook::bookText() const {
  std::shared_lock lock(mutex_);
  std::string text;
  for (const OBMLink& line : lines_) {
    for (const BookMove& m : line) appendBookMove(text, m);
    text += "\r\n";
  }
  return text;
}

BookSaveResult OpeningBook::saveBook(const std::filesystem::path& fileName) const {
  BookSaveResult result;
  if (fileName.empty()) {
    result.error = "no file name given";
    return result;
  }
  const std::string text = bookText();
  // Written beside the target and renamed over it, so that a failed write
  // never leaves a half-written book in place of the old one.
  std::filesystem::path temporary = fileName;
  temporary += ".saving";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      result.error = "cannot create '" + temporary.string() + "'";
      return result;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      result.error = "cannot write '" + temporary.string() + "'";
      return result;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, fileName, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    result.error = "cannot replace '" + fileName.string() + "': " + ec.message();
    return result;
  }
  result.saved = true;
  return result;
}

OBMoveLink OpeningBook::lines() const {
  std::shared_lock lock(mutex_);
  return lines_;
}

std::size_t OpeningBook::lineCount() const {
  std::shared_lock lock(mutex_);
  return lines_.size();
}

OpeningBook& openingBook() {
  static OpeningBook book;
  return book;
}

std::string builtinBookText() {
  std::string text;
  for (const std::string_view line : builtinBookLines()) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

}  // namespace tavoli
