// The command line's argument handling, in-process. The input is split at
// NUL bytes: the first piece becomes the file "in" of a private working
// folder (so <pos> and --book can name a file with fuzzed contents), the
// rest is the argument vector.
//
// To keep every run short and every file inside the private folder:
//  - "go" and "bench" are not run: their shortest run is a second or more
//    (the thinking loop's limit is whole seconds, the benchmark's depth at
//    least 4 over twelve positions);
//  - numbers of up to ten digits given to perft, bench-perft and search are
//    capped at 2 (perft) and 3 (search), and bench-perft without a depth gets
//    one, so no tree or search grows beyond a few milliseconds;
//  - "/" in any argument but a FEN becomes "_", so file names stay relative
//    to the folder, which is emptied after every run.
// What must hold: the answer is 0 or 2; a refusal prints its reason and no
// answer; a position printed as FEN or board-state text reads back.

#include <QString>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/fen.h"
#include "cli.h"
#include "fuzztarget.h"
#include "game/boardstate.h"

namespace {

using tavoli::fuzz::require;
namespace fs = std::filesystem;

const fs::path& workFolder() {
  static const fs::path folder = [] {
    const fs::path p = tavoli::fuzz::scratchFolder() / "cli";
    fs::create_directories(p);
    fs::current_path(p);
    return p;
  }();
  return folder;
}

void emptyFolder(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

bool isShortNumber(const std::string& text) {
  if (text.empty() || text.size() > 10) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void capNumbers(tavoli::cli::Args& args, unsigned long cap) {
  for (std::string& a : args) {
    if (isShortNumber(a) && std::stoul(a) > cap) a = std::to_string(cap);
  }
}

}  // namespace

TAVOLI_FUZZ_TARGET(cli) {
  const fs::path& folder = workFolder();
  const std::string_view all = tavoli::fuzz::asText(data, size);

  std::vector<std::string> pieces;
  std::size_t at = 0;
  while (pieces.size() < 17) {
    const std::size_t end = all.find('\0', at);
    pieces.emplace_back(all.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  {
    std::ofstream in(folder / "in", std::ios::binary | std::ios::trunc);
    in << pieces.front();
  }
  tavoli::cli::Args args(pieces.begin() + 1, pieces.end());
  for (std::string& a : args) {
    if (a.rfind("fen:", 0) == 0) continue;
    for (char& c : a) {
      if (c == '/') c = '_';
    }
  }
  if (!args.empty()) {
    const std::string& command = args.front();
    if (command == "go" || command == "bench") return 0;
    if (command == "perft" || command == "bench-perft") capNumbers(args, 2);
    if (command == "search") capNumbers(args, 3);
    if (command == "bench-perft" && args.size() == 1) args.push_back("1");
  }

  std::ostringstream out;
  std::ostringstream err;
  const int status = tavoli::cli::runCli(args, out, err);
  std::fprintf(stderr, "[%d] %s | %s\n", status, out.str().substr(0, 200).c_str(), err.str().c_str());
  emptyFolder(folder);

  require(status == tavoli::cli::ExitOk || status == tavoli::cli::ExitBadInput, "the answer is 0 or 2");
  if (status == tavoli::cli::ExitBadInput) {
    require(!err.str().empty(), "a refusal prints its reason");
    require(out.str().empty(), "a refusal prints no answer");
    return 0;
  }
  if (args.size() == 2 && args[0] == "fen") {
    const std::string text = out.str();
    const tavoli::FenResult fen = tavoli::parseFen(text);
    require(fen.position.has_value(), "the printed FEN reads back");
  }
  if (args.size() == 2 && args[0] == "cbs") {
    const auto state = tavoli::parseBoardState(QString::fromStdString(out.str()));
    require(state.has_value(), "the printed board state reads back");
  }
  return 0;
}
