// The UCI command reader: any stream of lines leaves an engine that still
// answers, and everything it says is a UCI reply. Searches are left out
// (`go` lines are dropped): they take the clock's time, not the reader's, and
// the search has harnesses of its own through the position readers. Slashes
// in option lines become underscores, so no option names a file in another
// folder.

#include <sstream>
#include <string>
#include <string_view>

#include "fuzztarget.h"
#include "uciengine.h"

namespace {

using tavoli::fuzz::require;

bool isReply(std::string_view line) {
  for (const std::string_view start : {"id ", "option ", "uciok", "readyok", "info ", "bestmove "})
    if (line.substr(0, start.size()) == start) return true;
  return false;
}

std::string firstWord(const std::string& line) {
  const std::size_t from = line.find_first_not_of(" \t\r");
  if (from == std::string::npos) return {};
  const std::size_t to = line.find_first_of(" \t\r", from);
  return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

TAVOLI_FUZZ_TARGET(uci) {
  std::ostringstream said;
  {
    tavoli::cli::UciEngine engine(said);
    std::istringstream lines{std::string(tavoli::fuzz::asText(data, size))};
    std::string line;
    bool running = true;
    while (running && std::getline(lines, line)) {
      const std::string command = firstWord(line);
      if (command == "go") continue;
      if (command == "setoption") {
        for (char& c : line)
          if (c == '/') c = '_';
      }
      running = engine.handle(line);
    }
    if (running) {
      const std::size_t before = said.str().size();
      require(engine.handle("isready"), "isready does not end the engine");
      require(said.str().substr(before) == "readyok\n", "the engine still answers isready after any input");
    }
  }
  std::istringstream replies(said.str());
  std::string reply;
  while (std::getline(replies, reply)) require(isReply(reply), "every line the engine says is a UCI reply");
  return 0;
}
