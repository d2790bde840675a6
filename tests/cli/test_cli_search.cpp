#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>
#include <unistd.h>
#include <string>

#include "cli_run.h"
#include "search/strength.h"

namespace tavoli::cli {
namespace {

using testing::CliRun;
using testing::run;

TEST(CliSearch, OneRootSearchIsReproducible) {
  for (const char* mode : {"plain", "mtd", "aspiration"}) {
    SCOPED_TRACE(mode);
    const Args args = {"search", "startpos", "--depth", "3", "--mode", mode, "--seed", "9"};
    const CliRun a = run(args);
    ASSERT_EQ(a.status, ExitOk) << a.err;
    EXPECT_TRUE(std::regex_match(a.lastLine(), std::regex("bestmove [A-I][0-9][A-I][0-9] score -?[0-9]+ nodes [0-9]+")))
        << a.lastLine();
    EXPECT_EQ(run(args).out, a.out);
  }
}

TEST(CliSearch, KingCaptureNeedsNoNodes) {
  const CliRun r = run({"search", "fen:4k4/9/9/9/4R4/9/9/9/9/3K5 w", "--depth", "4"});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.lastLine(), "bestmove E4E0 score 2147483647 nodes 0");
}

TEST(CliSearch, NoAcceptableMove) {
  const CliRun r = run({"search", "fen:4k4/9/2N6/9/9/9/9/3R1R3/9/5K3 b", "--depth", "2", "--hash", "off"});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.lastLine(), "bestmove none score -2147483647 nodes 1");
}

TEST(CliGo, PlaysTheKingCapture) {
  const CliRun r = run({"go", "fen:4k4/9/9/9/4R4/9/9/9/9/3K5 w", "--seconds", "1"});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.lastLine(), "bestmove E4E0");
  EXPECT_NE(r.out.find("AI: Depth: 254 + 0%\n"), std::string::npos);
}

TEST(CliGo, SurrendersWithoutAcceptableMove) {
  const CliRun r = run({"go", "fen:4k4/9/2N6/9/9/9/9/3R1R3/9/5K3 b", "--seconds", "1"});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.lastLine(), "I Lose, You Win.");
  EXPECT_NE(r.out.find("depth 4 nodes 2 time "), std::string::npos);  // two MTD(f) passes, no move searched
}

TEST(CliGo, StrengthCapsTheDepthAndRepeatsBySeed) {
  for (const int s : {1, 4, 7}) {
    SCOPED_TRACE(s);
    const std::string step = std::to_string(s);
    const std::string depth = std::to_string(strengthStep(s).depth);
    // A long clock: only the step's depth cap may end these searches, on any machine.
    const Args args = {"go", "startpos", "--strength", step, "--seed", "5", "--seconds", "3600"};
    const CliRun r = run(args);
    ASSERT_EQ(r.status, ExitOk) << r.err;
    EXPECT_TRUE(std::regex_match(r.lastLine(), std::regex("bestmove [A-I][0-9][A-I][0-9]"))) << r.lastLine();
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\nAI: Depth: " + depth + " \\+ [0-9]+%\n"))) << r.out;
    EXPECT_EQ(r.out.find(std::string("depth ") + std::to_string(std::stoi(depth) + 1) + " "), std::string::npos);
    EXPECT_EQ(run(args).lastLine(), r.lastLine());
  }
  // A King to take is taken at every step.
  const CliRun k = run({"go", "fen:4k4/9/9/9/4R4/9/9/9/9/3K5 w", "--strength", "1"});
  EXPECT_EQ(k.lastLine(), "bestmove E4E0");
}

TEST(CliAnalyse, OneLinePerIterationWithTheProvenScoreAndTheLine) {
  struct Case {
    const char* pos;
    const char* depth;
    std::vector<std::string> lines;  // the lines expected, each a regular expression
  };
  const Case cases[] = {
      // Mate in three, found at depth 6; a bare FEN is taken too.
      {"4k4/4a4/9/9/9/9/9/9/9/RR1K5 w", "6",
       {"depth 4 score cp -?[0-9]+ nodes [0-9]+ nps [0-9]+ pv b0b9( [a-i][0-9][a-i][0-9])*",
        "depth 6 score mate 3 nodes [0-9]+ nps [0-9]+ pv b0b9 e8d9 a0a8 e9f9 b9d9", "bestmove b0b9"}},
      // Black is mated in one whatever it plays.
      {"fen:4k4/R8/9/9/9/9/9/9/8R/3K5 b", "4",
       {"depth 4 score mate -1 nodes [0-9]+ nps [0-9]+ pv e9f9 i1i9", "bestmove e9f9"}},
      // The King capture the search mistook for a mate: no mate said.
      {"fen:2n1k2C1/4a1Rc1/4ra3/p8/2p3p2/8p/P1P1P1P2/2C1B4/4A4/2BAK4 w", "8",
       {"depth 4 .*", "depth 6 .*", "depth 8 score cp 99[0-9][0-9] nodes [0-9]+ nps [0-9]+ pv g8g9 .*",
        "bestmove g8g9"}},
      {"fen:4k4/9/9/9/4R4/9/9/9/9/3K5 w", "6", {"bestmove e5e9 takes the King"}},
      {"fen:4k3R/R8/9/9/9/9/9/9/9/3K5 b", "6", {"no legal move: the side to move has lost"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    const CliRun r = run({"analyse", c.pos, "--depth", c.depth});
    ASSERT_EQ(r.status, ExitOk) << r.err;
    std::istringstream in(r.out);
    std::vector<std::string> got;
    for (std::string l; std::getline(in, l);) got.push_back(l);
    ASSERT_EQ(got.size(), c.lines.size()) << r.out;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(std::regex_match(got[i], std::regex(c.lines[i]))) << got[i];
  }
}

TEST(CliAnalyse, AGameGetsOneLinePerMoveAndTheHungChariotIsMarked) {
  // Red's Chariot steps to b1, where Blue's Cannon on b7 takes it over the
  // Cannon on b2; Blue takes it, the best move there.
  const CliRun r = run({"analyse", "startpos", "--moves", "a0a1 h9g7 a1b1 b7b1", "--depth", "4"});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  std::istringstream in(r.out);
  std::vector<std::string> got;
  for (std::string l; std::getline(in, l);) got.push_back(l);
  ASSERT_EQ(got.size(), 4u) << r.out;
  const std::regex line("([0-9]+) ([a-i][0-9][a-i][0-9]) before ([-+][0-9]+) after ([-+][0-9]+) best ([a-i][0-9][a-i][0-9])( (\\?\\?|\\?|\\?!))?");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(got[2], m, line)) << got[2];
  EXPECT_EQ(m[1], "3");
  EXPECT_EQ(m[2], "a1b1");
  EXPECT_EQ(m[7], "??");
  EXPECT_LT(std::stoi(m[4]), std::stoi(m[3]) - 300) << "the score falls by more than a Chariot's worth less a little";
  ASSERT_TRUE(std::regex_match(got[3], m, line)) << got[3];
  EXPECT_EQ(m[1], "4");
  EXPECT_EQ(m[5], "b7b1");
  EXPECT_FALSE(m[6].matched) << "the best move has no mark";
}

TEST(CliAnalyse, APgnGameIsAnalysedLikeTheSameMovesGiven) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("tavoli-cli-analyse-" + std::to_string(::getpid()) + ".pgn");
  {
    std::ofstream out(file);
    out << "[Event \"Hung Chariot\"]\n[Format \"ICCS\"]\n\n1. A0-A1 H9-G7 2. A1-B1 B7-B1 *\n";
  }
  const CliRun pgn = run({"analyse", file.string(), "--depth", "4"});
  ASSERT_EQ(pgn.status, ExitOk) << pgn.err;
  EXPECT_EQ(pgn.out, run({"analyse", "startpos", "--moves", "a0a1 h9g7 a1b1 b7b1", "--depth", "4"}).out);
  for (const Args& bad : {Args{"analyse", file.string(), "--moves", "a0a1"}, Args{"analyse", file.string(), "--game", "2"},
                          Args{"analyse", "startpos", "--game", "1"}, Args{"analyse", "/nonexistent/game.pgn"}}) {
    const CliRun r = run(bad);
    EXPECT_EQ(r.status, ExitBadInput) << bad[1];
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(r.err.empty());
  }
  std::filesystem::remove(file);
}

TEST(CliGo, IterationsAndTheRootSearchSayTheProvenScoreAndTheLine) {
  const char* mateInThree = "fen:4k4/4a4/9/9/9/9/9/9/9/RR1K5 w";
  const CliRun go = run({"go", mateInThree, "--depth", "6"});
  ASSERT_EQ(go.status, ExitOk) << go.err;
  EXPECT_NE(go.out.find(" bestmove B9B0 score mate 3 pv B9B0 E1D0 A9A1 E0F0 B0D0\n"), std::string::npos) << go.out;
  const CliRun search = run({"search", mateInThree, "--depth", "6", "--mode", "mtd"});
  ASSERT_EQ(search.status, ExitOk) << search.err;
  EXPECT_EQ(search.out.rfind("line score mate 3 pv B9B0 ", 0), 0u) << search.out;
}

TEST(CliSearch, BadInputChangesNothing) {
  const Args cases[] = {
      {"search", "startpos"},
      {"search", "--depth", "3"},
      {"search", "startpos", "--depth", "0"},
      {"search", "startpos", "--depth", "257"},
      {"search", "startpos", "--depth", "x"},
      {"search", "startpos", "--depth"},
      {"search", "startpos", "--depth", "3", "--mode", "fast"},
      {"search", "startpos", "--depth", "3", "--hash", "yes"},
      {"search", "startpos", "--depth", "3", "--null", "1"},
      {"search", "startpos", "--depth", "3", "--seed", "4294967296"},
      {"search", "startpos", "--depth", "3", "--window", "-5"},
      {"search", "startpos", "startpos", "--depth", "3"},
      {"search", "fen:not a position", "--depth", "3"},
      {"search", "startpos", "--depth", "3", "--fast"},
      {"go"},
      {"go", "startpos", "--seconds", "0"},
      {"go", "startpos", "--seed", "-1"},
      {"go", "startpos", "--strength", "0"},
      {"go", "startpos", "--strength", "9"},
      {"go", "startpos", "--strength", "easy"},
      {"analyse"},
      {"analyse", "startpos", "--depth", "3"},
      {"analyse", "startpos", "--depth", "255"},
      {"analyse", "startpos", "--seconds", "0"},
      {"analyse", "startpos", "--fast", "1"},
      {"analyse", "9/9 w"},
      {"analyse", "startpos", "startpos"},
      {"analyse", "startpos", "--moves", "a0a1 zz"},
      {"analyse", "startpos", "--moves", "e3e5"},
      {"bench", "--depth", "3"},
      {"bench", "--depth", "21"},
      {"bench", "6"},
  };
  for (const Args& a : cases) {
    const CliRun r = run(a);
    EXPECT_EQ(r.status, ExitBadInput) << a[1];
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(r.err.empty());
  }
}

}  // namespace
}  // namespace tavoli::cli
