#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "board/chessman.h"
#include "board/kings.h"
#include "search/booknotation.h"
#include "search/openingbook.h"
#include "search/random.h"

namespace tavoli {
namespace {

namespace fs = std::filesystem;

Move played(std::string_view text) {
  const auto m = readBookMove(text);
  EXPECT_TRUE(m.has_value()) << text;
  Move move;
  if (m) {
    move.fromX = m->fromX;
    move.fromY = m->fromY;
    move.toX = m->toX;
    move.toY = m->toY;
  }
  return move;
}

std::vector<Move> playedLine(std::string_view text) {
  std::vector<Move> moves;
  for (std::size_t at = 0; at + 4 <= text.size(); at += 4) moves.push_back(played(text.substr(at, 4)));
  return moves;
}

std::string lineText(const OBMLink& line) {
  std::string text;
  for (const BookMove& m : line) appendBookMove(text, m);
  return text;
}

std::vector<std::string> lineTexts(const OBMoveLink& lines) {
  std::vector<std::string> texts;
  for (const OBMLink& line : lines) texts.push_back(lineText(line));
  return texts;
}

std::vector<std::string> moveTexts(const std::vector<BookMove>& moves) {
  std::vector<std::string> texts;
  for (const BookMove& m : moves) texts.push_back(writeBookMove(m));
  return texts;
}

// A temporary folder of the test's own, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("tavoli-book-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] fs::path file(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

void writeFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---------------------------------------------------------------- notation

TEST(BookNotation, ReadsMovesAndRefusesMalformedOnes) {
  struct Case {
    const char* text;
    std::optional<BookMove> expected;
  };
  const Case cases[] = {
      {"H7E7", BookMove{8, 8, 5, 8}},  {"H2E2", BookMove{8, 3, 5, 3}}, {"h7e7", BookMove{8, 8, 5, 8}},
      {"A0I9", BookMove{1, 1, 9, 10}}, {"J7E7", std::nullopt},         {"H7EA", std::nullopt},
      {"77E7", std::nullopt},          {"H7E", std::nullopt},          {"H7E7H", std::nullopt},
      {"H 7E", std::nullopt},          {"@0A0", std::nullopt},         {"`0a0", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readBookMove(c.text), c.expected) << c.text;
}

TEST(BookNotation, WritesEverySquareAndReadsItBack) {
  EXPECT_EQ(writeBookMove({1, 1, 9, 10}), "A0I9");
  EXPECT_EQ(writeBookMove({8, 8, 5, 8}), "H7E7");
  for (int from = 0; from < BoardCells; ++from) {
    const Square f = squareOfIndex(from), t = squareOfIndex(BoardCells - 1 - from);
    const BookMove m{f.X, f.Y, t.X, t.Y};
    EXPECT_EQ(readBookMove(writeBookMove(m)), m);
  }
}

TEST(BookNotation, SymmetriesMirrorAndTurnAndUndoThemselves) {
  const BookMove m{8, 8, 5, 8};
  EXPECT_EQ(transformBookMove(m, 0), m);
  EXPECT_EQ(transformBookMove(m, 1), (BookMove{2, 8, 5, 8}));
  EXPECT_EQ(transformBookMove(m, 2), (BookMove{8, 3, 5, 3}));
  EXPECT_EQ(transformBookMove(m, 3), (BookMove{2, 3, 5, 3}));
  for (int s = 0; s < BookSymmetries; ++s) EXPECT_EQ(transformBookMove(transformBookMove(m, s), s), m);
}

// ------------------------------------------------------------------ parsing

TEST(BookParse, SkipsCommentsShortAndMalformedLinesAndReadsLowerCase) {
  struct Case {
    std::string text;
    int accepted;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 0, {}},
      {"   \r\n\t\r\n", 0, {}},
      {"; H7E7H0G2", 0, {}},
      {";H7E7H0G2", 0, {}},
      {"H7E", 0, {}},
      {"H7E7H", 0, {}},
      {"J7E7H0G2", 0, {}},
      {"H7E7 H0G2", 0, {}},
      {"H7E7H0G2;x", 0, {}},
      {"h7e7h0g2", 1, {"H7E7H0G2"}},
      {"  \tH7E7H0G2 \x01", 1, {"H7E7H0G2"}},
      {"H7E7", 1, {"H7E7"}},
      {"H7E7H0G2\r\nC6C5B2C2\rH9G7H0G2\nB7E7", 4, {"H7E7H0G2", "C6C5B2C2", "H9G7H0G2", "B7E7"}},
      {"; openings\r\nH7E7H0G2\r\n\r\nabc\r\nC6C5B2C2\r\n", 2, {"H7E7H0G2", "C6C5B2C2"}},
      {std::string("H7E7\0H0G2", 9), 0, {}},
  };
  for (const Case& c : cases) {
    OpeningBook book;
    EXPECT_EQ(book.parseBook(c.text), c.accepted) << c.text;
    EXPECT_EQ(lineTexts(book.lines()), c.lines) << c.text;
  }
}

TEST(BookParse, BinaryTextIsSkippedLineByLine) {
  std::string text;
  std::mt19937 rng(7);
  for (int i = 0; i < 4096; ++i) text += static_cast<char>(rng() & 0xFF);
  text += "\nH7E7H0G2\n";
  OpeningBook book;
  EXPECT_GE(book.parseBook(text), 1);
  const auto lines = lineTexts(book.lines());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "H7E7H0G2"), lines.end());
}

TEST(BookParse, RemovesLinesThatALaterLineBegins) {
  struct Case {
    const char* text;
    int accepted;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // A shorter line followed by a longer one that it begins goes...
      {"H7E7H0G2\nH7E7H0G2C6C5", 2, {"H7E7H0G2C6C5"}},
      // ...but a longer earlier line stays with the shorter later one.
      {"H7E7H0G2C6C5\nH7E7H0G2", 2, {"H7E7H0G2C6C5", "H7E7H0G2"}},
      // Of two identical lines the earlier goes.
      {"H7E7H0G2\nC6C5B2C2\nh7e7h0g2", 3, {"C6C5B2C2", "H7E7H0G2"}},
      // Prefixes in the other orientations count too.
      {"B7E7B0C2\nH7E7H0G2C6C5", 2, {"H7E7H0G2C6C5"}},
      {"H2E2H9G7\nH7E7H0G2C6C5", 2, {"H7E7H0G2C6C5"}},
      {"B2E2B9C7\nH7E7H0G2C6C5", 2, {"H7E7H0G2C6C5"}},
      // Not a prefix: the second move differs.
      {"H7E7B0C2\nH7E7H0G2C6C5", 2, {"H7E7B0C2", "H7E7H0G2C6C5"}},
  };
  for (const Case& c : cases) {
    OpeningBook book;
    EXPECT_EQ(book.parseBook(c.text), c.accepted) << c.text;
    EXPECT_EQ(lineTexts(book.lines()), c.lines) << c.text;
  }
}

TEST(BookParse, EveryParseAddsToTheBookAndDedupesAcrossParses) {
  OpeningBook book;
  EXPECT_EQ(book.parseBook("H7E7H0G2"), 1);
  EXPECT_EQ(book.parseBook("C6C5B2C2"), 1);
  EXPECT_EQ(lineTexts(book.lines()), (std::vector<std::string>{"H7E7H0G2", "C6C5B2C2"}));
  EXPECT_EQ(book.parseBook("H7E7H0G2C6C5"), 1);
  EXPECT_EQ(lineTexts(book.lines()), (std::vector<std::string>{"C6C5B2C2", "H7E7H0G2C6C5"}));
  EXPECT_EQ(book.parseBook(""), 0);
  EXPECT_EQ(book.lineCount(), 2u);
}

// The redundancy removal done the plain way: every line against every later
// one, in book order, exactly as the book format defines it. The fast one must
// keep the same lines in the same order and count the same.
struct ReferenceBook {
  OBMoveLink lines;

  static bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
  static std::string trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
  }

  int parse(const std::string& raw) {
    const std::string text = trimmed(raw);
    std::vector<std::string> textLines;
    if (!text.empty()) {
      std::string current;
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
          textLines.push_back(current);
          current.clear();
          if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
          current += text[i];
        }
      }
      textLines.push_back(current);
    }
    const std::size_t first = lines.size();
    lines.resize(first + textLines.size());
    int accepted = 0;
    for (std::size_t n = 0; n < textLines.size(); ++n) {
      const std::string line = trimmed(textLines[n]);
      if (line.size() <= 3 || line[0] == ';' || line.size() % 4 != 0) continue;
      bool inPlace = true;
      for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        inPlace = inPlace && (i % 2 == 0 ? std::isalpha(c) != 0 : std::isdigit(c) != 0);
      }
      if (!inPlace) continue;
      OBMLink& slot = lines[first + n];
      ++accepted;
      for (std::size_t i = 0; i < line.size(); i += 4) {
        const auto up = [&](std::size_t k) { return std::toupper(static_cast<unsigned char>(line[i + k])); };
        const BookMove m{up(0) - 64, up(1) - 47, up(2) - 64, up(3) - 47};
        if (m.fromX < 1 || m.fromX > 9 || m.toX < 1 || m.toX > 9 || m.fromY < 1 || m.fromY > 10 || m.toY < 1 ||
            m.toY > 10) {
          slot.clear();
          --accepted;
          break;
        }
        slot.push_back(m);
      }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (std::size_t k = i + 1; k < lines.size(); ++k) {
        if (lines[i].empty() || lines[k].empty() || lines[k].size() < lines[i].size()) continue;
        for (int s = 0; s < 4; ++s) {
          bool prefix = true;
          for (std::size_t j = 0; j < lines[i].size() && prefix; ++j) {
            prefix = lines[i][j] == transformBookMove(lines[k][j], s);
          }
          if (prefix) {
            lines[i].clear();
            break;
          }
        }
      }
    }
    OBMoveLink kept;
    for (OBMLink& line : lines) {
      if (!line.empty()) kept.push_back(std::move(line));
    }
    lines = std::move(kept);
    return accepted;
  }
};

TEST(BookParse, MatchesThePairwiseRemovalOnManyRandomBooks) {
  // Few moves, closed under the symmetries, so that prefixes in every
  // orientation are common; some lines malformed or oddly written.
  const char* moves[] = {"H7E7", "B7E7", "H2E2", "B2E2", "H0G2", "B0C2", "H9G7", "B9C7", "C6C5"};
  const char* odd[] = {"; note", "abc", "H7E7H", "J7E7", "H7E7 H0G2", "  h7e7b0c2\t", "A0Z9", ""};
  const char* breaks[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
  std::mt19937 rng(12345);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 1500; ++round) {
    OpeningBook book;
    ReferenceBook reference;
    const int parses = 1 + pick(3);
    for (int p = 0; p < parses; ++p) {
      std::string text;
      const int lineCount = pick(14);
      for (int l = 0; l < lineCount; ++l) {
        if (pick(8) == 0) {
          text += odd[pick(8)];
        } else {
          const int length = 1 + pick(4);
          for (int j = 0; j < length; ++j) text += moves[pick(9)];
        }
        text += breaks[pick(4)];
      }
      const int expected = reference.parse(text);
      ASSERT_EQ(book.parseBook(text), expected) << text;
      ASSERT_EQ(lineTexts(book.lines()), lineTexts(reference.lines)) << "round " << round << ":\n" << text;
    }
  }
}

// ------------------------------------------------------------------- lookup

TEST(BookLookup, OffersSymmetricCandidatesOnlyOnceForTheSideToMove) {
  OpeningBook book;
  ASSERT_EQ(book.parseBook("H7E7H0G2C6C5\r\nH2E2H9G7"), 2);
  EXPECT_EQ(moveTexts(book.bookCandidates({}, Bottom)), (std::vector<std::string>{"H7E7", "B7E7"}));
  EXPECT_EQ(moveTexts(book.bookCandidates({}, Top)), (std::vector<std::string>{"H2E2", "B2E2"}));
}

TEST(BookLookup, FollowsTheGameInTheOrientationItMatches) {
  OpeningBook book;
  ASSERT_EQ(book.parseBook("H7E7H0G2C6C5\r\nH7E7B0C2"), 2);
  struct Case {
    const char* game;
    Side side;
    std::vector<std::string> candidates;
  };
  const Case cases[] = {
      {"H7E7", Top, {"H0G2", "B0C2"}},
      {"B7E7", Top, {"B0C2", "H0G2"}},     // the mirrored game continues mirrored
      {"H2E2", Bottom, {"H9G7", "B9C7"}},  // Top moved first: the turned lines
      {"H7E7H0G2", Bottom, {"C6C5"}},
      {"H7E7B0C2", Bottom, {}},  // that line ends there
      {"H7E7", Bottom, {}},      // the row test: Bottom's pieces are not on rows 1..5
      {"C6C5", Top, {}},         // a move that no line starts with
      {"C6C5H0G2", Bottom, {}},  // ...and nothing for the rest of the game
      {"H7E7H0G2C6C5", Top, {}},
  };
  for (const Case& c : cases) {
    const std::vector<Move> game = playedLine(c.game);
    EXPECT_EQ(moveTexts(book.bookCandidates(game, c.side)), c.candidates) << c.game;
    EXPECT_EQ(book.bookLookup(game, c.side).has_value(), !c.candidates.empty()) << c.game;
  }
}

TEST(BookLookup, DrawsUniformlyWithTheProgramsGenerator) {
  OpeningBook book;
  ASSERT_EQ(book.parseBook("H7E7H0G2\r\nB7E7C9E7\r\nC6C5B2C2"), 3);
  const std::vector<BookMove> candidates = book.bookCandidates({}, Bottom);
  ASSERT_EQ(moveTexts(candidates), (std::vector<std::string>{"H7E7", "B7E7", "C6C5", "G6G5"}));
  std::vector<int> seen(candidates.size(), 0);
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    setRandomSeed(seed);
    const std::uint32_t k = randomBelow(static_cast<std::uint32_t>(candidates.size()));
    setRandomSeed(seed);
    const auto move = book.bookLookup({}, Bottom);
    ASSERT_TRUE(move.has_value());
    EXPECT_TRUE(sameSquares(*move, candidates[k]));
    EXPECT_EQ(move->piece, 0);
    EXPECT_EQ(move->score, 0);
    ++seen[k];
  }
  for (int count : seen) EXPECT_GT(count, 50);
}

TEST(BookLookup, EmptyBookHasNoMove) {
  const OpeningBook book;
  EXPECT_FALSE(book.bookLookup({}, Bottom).has_value());
  EXPECT_TRUE(book.bookCandidates({}, Top).empty());
}

// --------------------------------------------------------------- load, save

TEST(BookLoad, FileLinesComeFirstThenTheBuiltInOnes) {
  TempDir dir;
  writeFile(dir.file("Chess.dat"), "; mine\r\nA6A5A3A4\r\nh7e7\r\n");
  OpeningBook book;
  const BookLoadResult r = book.loadBook(dir.file("Chess.dat"));
  EXPECT_TRUE(r.loaded);
  EXPECT_TRUE(r.fileRead);
  EXPECT_TRUE(r.fileProblem.empty());
  const std::size_t builtin = builtinBookLines().size();
  EXPECT_EQ(r.accepted, static_cast<int>(builtin) + 2);
  const auto lines = lineTexts(book.lines());
  ASSERT_EQ(lines.size(), builtin + 1);  // "H7E7" begins a built-in line
  EXPECT_EQ(lines.front(), "A6A5A3A4");
  EXPECT_EQ(lines[1], builtinBookLines()[0]);
}

TEST(BookLoad, ByteOrderMarkBeforeTheFirstLineIsSkipped) {
  TempDir dir;
  writeFile(dir.file("Chess.dat"), "\xEF\xBB\xBF" "A6A5A3A4\r\n");
  OpeningBook book;
  EXPECT_EQ(book.loadBook(dir.file("Chess.dat"), false).accepted, 1);
  EXPECT_EQ(lineTexts(book.lines()).front(), "A6A5A3A4");
}

TEST(BookLoad, BadFilesStillLoadTheBuiltInLines) {
  TempDir dir;
  writeFile(dir.file("empty.dat"), "");
  std::string binary;
  for (int i = 0; i < 100000; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
  writeFile(dir.file("binary.dat"), binary);
  writeFile(dir.file("huge.dat"), "");
  fs::resize_file(dir.file("huge.dat"), MaxBookFileBytes + 1);  // sparse: no real disk use
  writeFile(dir.file("atcap.dat"), "");
  fs::resize_file(dir.file("atcap.dat"), MaxBookFileBytes);
  fs::create_directory(dir.file("folder.dat"));
  struct Case {
    const char* name;
    bool fileRead;
    bool problem;
  };
  const Case cases[] = {
      {"missing.dat", false, false}, {"empty.dat", true, false},  {"binary.dat", true, false},
      {"huge.dat", false, true},     {"folder.dat", false, true}, {"", false, false},
  };
  for (const Case& c : cases) {
    OpeningBook book;
    const BookLoadResult r = book.loadBook(c.name[0] ? dir.file(c.name) : fs::path());
    EXPECT_TRUE(r.loaded) << c.name;
    EXPECT_EQ(r.fileRead, c.fileRead) << c.name;
    EXPECT_EQ(!r.fileProblem.empty(), c.problem) << c.name << ": " << r.fileProblem;
    EXPECT_EQ(book.lineCount(), builtinBookLines().size()) << c.name;
  }
  // A file of zero bytes up to the cap is read (its lines are all blank).
  OpeningBook book;
  const BookLoadResult r = book.loadBook(dir.file("atcap.dat"), false);
  EXPECT_TRUE(r.fileRead);
  EXPECT_FALSE(r.loaded);
  EXPECT_EQ(book.lineCount(), 0u);
}

TEST(BookLoad, EveryLoadAddsAndNothingClears) {
  TempDir dir;
  writeFile(dir.file("a.dat"), "C6C5B2C2H9G7\r\n");
  writeFile(dir.file("b.dat"), "G6G5H2G2\r\n");
  OpeningBook book;
  EXPECT_TRUE(book.loadBook(dir.file("a.dat"), false).loaded);
  EXPECT_TRUE(book.loadBook(dir.file("b.dat"), false).loaded);
  EXPECT_EQ(lineTexts(book.lines()), (std::vector<std::string>{"C6C5B2C2H9G7", "G6G5H2G2"}));
  EXPECT_FALSE(book.loadBook(dir.file("none.dat"), false).loaded);
  EXPECT_EQ(book.lineCount(), 2u);
}

TEST(BookSave, WritesDigitsAndLettersAndReloadsToTheSameBook) {
  TempDir dir;
  OpeningBook book;
  ASSERT_EQ(book.parseBook("a0i9\r\nH7E7H0G2"), 2);
  const BookSaveResult saved = book.saveBook(dir.file("out.dat"));
  ASSERT_TRUE(saved.saved) << saved.error;
  EXPECT_EQ(readFile(dir.file("out.dat")), "A0I9\r\nH7E7H0G2\r\n");
  EXPECT_FALSE(fs::exists(dir.file("out.dat.saving")));

  OpeningBook full;
  ASSERT_TRUE(full.loadBook(dir.file("none.dat")).loaded);
  ASSERT_TRUE(full.saveBook(dir.file("full.dat")).saved);
  OpeningBook again;
  EXPECT_EQ(again.loadBook(dir.file("full.dat"), false).accepted, static_cast<int>(full.lineCount()));
  EXPECT_EQ(again.lines(), full.lines());
  // Loading the saved book on top adds nothing new.
  ASSERT_TRUE(full.loadBook(dir.file("full.dat")).loaded);
  EXPECT_EQ(full.lines(), again.lines());
}

TEST(BookSave, FailureLeavesNoFileAndSaysWhy) {
  TempDir dir;
  OpeningBook book;
  ASSERT_EQ(book.parseBook("H7E7"), 1);
  fs::create_directory(dir.file("taken"));
  const fs::path targets[] = {dir.file("no/such/folder/out.dat"), dir.file("taken"), fs::path()};
  for (const fs::path& target : targets) {
    const BookSaveResult r = book.saveBook(target);
    EXPECT_FALSE(r.saved) << target;
    EXPECT_FALSE(r.error.empty()) << target;
  }
  EXPECT_TRUE(fs::is_directory(dir.file("taken")));
  EXPECT_FALSE(fs::exists(dir.file("taken.saving")));
}

// ---------------------------------------------------------- built-in lines

TEST(BookBuiltin, OpensWithTheThreeQuotedLinesAndKeepsEveryLine) {
  const auto lines = builtinBookLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.size(), 201u);
  EXPECT_EQ(lines[0], "H7E7H0G2C6C5B2C2C9A7C0E2B9D8G3G4H9G7G2F4A9B9B0A2B7C7H2G2I9H9I0I1");
  EXPECT_EQ(lines[1], "H7E7H0G2B7C7B2E2H9G7G3G4C6C5A0A1B9A7A1D1F9E8D1D5");
  EXPECT_EQ(lines[2],
            "H7E7B2E2H9G7H0I2I9H9I0H0H9H3B0C2H3G3H2F2G3F3A0B0B7C7D0E1B9A7H0H6G6G5H6G6G9I7C3C4A9A8B0B6A6A5I3I4");
  for (const std::string_view line : lines) {
    EXPECT_EQ(line.size() % 4, 0u) << line;
    EXPECT_GE(line.size(), 8u) << line;
    EXPECT_LE(line.size(), 156u) << line;
    for (const char c : line) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << line;
  }
  // No built-in line begins another, so all of them survive a load.
  OpeningBook book;
  EXPECT_EQ(book.parseBook(builtinBookText()), static_cast<int>(lines.size()));
  EXPECT_EQ(book.lineCount(), lines.size());
}

TEST(BookBuiltin, EveryLineIsPlayableFromTheOpeningPosition) {
  for (const std::string_view line : builtinBookLines()) {
    Board board = InitialBoard;
    const auto first = readBookMove(line.substr(0, 4));
    ASSERT_TRUE(first.has_value()) << line;
    const PieceCode starter = board.at(first->from());
    ASSERT_NE(starter, Empty) << line;
    Side side = sideOf(starter);
    for (std::size_t at = 0; at < line.size(); at += 4) {
      const std::string_view text = line.substr(at, 4);
      const auto m = readBookMove(text);
      ASSERT_TRUE(m.has_value()) << line << " at " << text;
      const PieceCode piece = board.at(m->from());
      ASSERT_NE(piece, Empty) << line << " at " << text;
      ASSERT_EQ(sideOf(piece), side) << line << " at " << text;
      ASSERT_TRUE(ChessMan::isValidMove(m->from(), m->to(), board)) << line << " at " << text;
      ASSERT_NE(kindOf(board.at(m->to())), King) << line << " at " << text;
      applyMove(board, makeMove(piece, m->from(), m->to(), 0));
      ASSERT_FALSE(findKingCapture(board, side).has_value()) << line << " leaves its King en prise at " << text;
      side ^= 1;
    }
  }
}

TEST(BookBuiltin, TheBookAnswersTheOpeningForEitherSide) {
  OpeningBook book;
  ASSERT_EQ(book.parseBook(builtinBookText()), static_cast<int>(builtinBookLines().size()));
  for (const Side side : {Top, Bottom}) {
    const auto candidates = book.bookCandidates({}, side);
    EXPECT_GE(candidates.size(), 4u);
    for (const BookMove& c : candidates) EXPECT_EQ(c.fromY <= 5, side == Top) << writeBookMove(c);
  }
}

}  // namespace
}  // namespace tavoli
