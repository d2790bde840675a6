#pragma once
// tavoli-cli: the engine's command-line face. runCli takes the arguments after
// the program name; the last line printed on `out` is the answer, messages go
// to `err`. Exit status 0 on success, 2 on bad input of any kind.

#include <iosfwd>
#include <string>
#include <vector>

namespace tavoli::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitBadInput = 2;

using Args = std::vector<std::string>;

// One command: its name, a one-line usage for --help and its runner, which
// receives the arguments after the command's name.
struct Command {
  const char* name;
  const char* usage;
  int (*run)(const Args& args, std::ostream& out, std::ostream& err);
};

int runCli(const Args& args, std::ostream& out, std::ostream& err);

// Reports a bad input line on err and returns ExitBadInput.
int fail(std::ostream& err, const std::string& message);

}  // namespace tavoli::cli
