#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli.h"

namespace tavoli::cli {
namespace {

struct CliRun {
  int status;
  std::string out;
  std::string err;

  // The answer is the last line printed.
  [[nodiscard]] std::string lastLine() const {
    std::string s = out;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    const auto nl = s.rfind('\n');
    return nl == std::string::npos ? s : s.substr(nl + 1);
  }
};

CliRun run(const Args& args) {
  std::ostringstream out, err;
  const int status = runCli(args, out, err);
  return {status, out.str(), err.str()};
}

const std::string startFen = "fen:rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";

TEST(Cli, MovesInBookNotation) {
  const CliRun r = run({"moves", "startpos"});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.lastLine(), "count 44");
  EXPECT_EQ(r.out.substr(0, 5), "A9A8\n");  // Red's left Tank, toward the top first
  const CliRun top = run({"moves", "fen:rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b"});
  EXPECT_EQ(top.out.substr(0, 5), "A0A1\n");
}

TEST(Cli, PerftAndDivide) {
  EXPECT_EQ(run({"perft", "3", "startpos"}).lastLine(), "79666");
  const CliRun divide = run({"perft", "2", startFen, "--divide"});
  ASSERT_EQ(divide.status, ExitOk);
  EXPECT_EQ(divide.lastLine(), "1920");
  EXPECT_NE(divide.out.find("A9A8 44\n"), std::string::npos);
}

TEST(Cli, FenAndBoardStateText) {
  EXPECT_EQ(run({"fen", "startpos"}).lastLine(), startFen.substr(4));
  const CliRun cbs = run({"cbs", "startpos"});
  ASSERT_EQ(cbs.status, ExitOk);
  EXPECT_EQ(cbs.out.substr(0, 3), "0\r\n");
  EXPECT_EQ(cbs.lastLine(), "264\r");  // 0 for Bottom + 76 + 188
}

TEST(Cli, HelpListsTheCommands) {
  const CliRun r = run({"--help"});
  EXPECT_EQ(r.status, ExitOk);
  for (const char* name : {"moves", "perft", "eval", "fen", "cbs"}) EXPECT_NE(r.out.find(name), std::string::npos);
}

TEST(Cli, BadInputIsOneClearLineAndStatusTwo) {
  const Args cases[] = {
      {},
      {"frobnicate"},
      {"moves"},
      {"moves", "startpos", "extra"},
      {"moves", "fen:"},
      {"moves", "fen:rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR q"},
      {"moves", "fen:" + std::string(1 << 20, 'k')},
      {"moves", "/nonexistent/file.cbs"},
      {"perft", "0", "startpos"},
      {"perft", "99999999999999999999", "startpos"},
      {"perft", "-3", "startpos"},
      {"perft", "3"},
      {"perft", "2", "startpos", "--frob"},
      {"eval", "fen:4k4/9/9/9/9/9/9/9/9/9 w"},
      {"fen", "startpos", "startpos"},
      {"bench-perft", "x"},
  };
  for (const Args& args : cases) {
    const CliRun r = run(args);
    EXPECT_EQ(r.status, ExitBadInput) << (args.empty() ? "(none)" : args[0]);
    EXPECT_FALSE(r.err.empty());
  }
}

}  // namespace
}  // namespace tavoli::cli
