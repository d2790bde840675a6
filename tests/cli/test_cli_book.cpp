#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "cli_run.h"
#include "search/openingbook.h"

namespace tavoli::cli {
namespace {

namespace fs = std::filesystem;

using testing::CliRun;
using testing::run;

class BookFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("tavoli-cli-book-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  [[nodiscard]] std::string file(const std::string& name, const std::string& text) const {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  [[nodiscard]] std::string path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(BookFiles, CandidatesInCollectionOrder) {
  const std::string book = file("two.dat", "H7E7H0G2C6C5\r\nH2E2H9G7\r\n");
  struct Case {
    Args args;
    std::string out;
  };
  const Case cases[] = {
      {{"--side", "bottom"}, "H7E7\nB7E7\ncount 2\n"},
      {{"--side", "top"}, "H2E2\nB2E2\ncount 2\n"},
      {{"--side", "top", "H7E7"}, "H0G2\ncount 1\n"},
      {{"--side", "top", "B7E7"}, "B0C2\ncount 1\n"},
      {{"--side", "bottom", "h7e7", "h0g2"}, "C6C5\ncount 1\n"},
      {{"--side", "top", "C6C5"}, "count 0\n"},
  };
  for (const Case& c : cases) {
    Args args = {"book-candidates", "--book", book, "--no-builtin"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun r = run(args);
    EXPECT_EQ(r.status, ExitOk) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

TEST_F(BookFiles, BadArgumentsAreRefused) {
  const Args cases[] = {
      {"book-candidates"},
      {"book-candidates", "--side", "left"},
      {"book-candidates", "--side"},
      {"book-candidates", "--side", "top", "H7E"},
      {"book-candidates", "--side", "top", "J7E7"},
      {"book-candidates", "--side", "top", "--bogus"},
      {"book-save"},
      {"book-save", "a.dat", "b.dat"},
      {"book-save", "a.dat", "--side", "top"},
      {"book-save", path("no/such/folder/out.dat")},
  };
  for (const Args& args : cases) {
    const CliRun r = run(args);
    EXPECT_EQ(r.status, ExitBadInput) << args.size();
    EXPECT_FALSE(r.err.empty());
    EXPECT_TRUE(r.out.empty());
  }
}

TEST_F(BookFiles, SaveWritesTheLoadedBook) {
  const CliRun all = run({"book-save", path("all.dat")});
  ASSERT_EQ(all.status, ExitOk) << all.err;
  EXPECT_EQ(all.out, "lines " + std::to_string(builtinBookLines().size()) + "\n");
  std::ifstream in(path("all.dat"), std::ios::binary);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, std::string(builtinBookLines()[0]) + "\r");

  const std::string mine = file("mine.dat", "a0i9\r\n; note\r\nH7E7H0G2\r\n");
  const CliRun own = run({"book-save", path("own.dat"), "--book", mine, "--no-builtin"});
  ASSERT_EQ(own.status, ExitOk) << own.err;
  EXPECT_EQ(own.out, "lines 2\n");
  std::ifstream saved(path("own.dat"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "A0I9\r\nH7E7H0G2\r\n");

  EXPECT_EQ(run({"book-save", path("none.dat"), "--no-builtin"}).out, "lines 0\n");
}

TEST_F(BookFiles, AnOversizedBookIsRefusedAndTheBuiltInLinesStillServe) {
  const std::string huge = file("huge.dat", "");
  fs::resize_file(huge, MaxBookFileBytes + 1);
  const CliRun r = run({"book-candidates", "--book", huge, "--side", "bottom"});
  ASSERT_EQ(r.status, ExitOk);
  EXPECT_NE(r.err.find("larger than 64 MiB"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("H7E7\n"), std::string::npos);
  const CliRun missing = run({"book-candidates", "--book", path("missing.dat"), "--side", "bottom"});
  EXPECT_EQ(missing.status, ExitOk);
  EXPECT_EQ(missing.out, r.out);
}

}  // namespace
}  // namespace tavoli::cli
