#pragma once
// Runs the command line in-process and keeps what it printed.

#include <sstream>
#include <string>

#include "cli.h"

namespace tavoli::cli::testing {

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

inline CliRun run(const Args& args) {
  std::ostringstream out, err;
  const int status = runCli(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace tavoli::cli::testing
