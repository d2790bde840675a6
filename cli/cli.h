#pragma once
// tavoli-cli: the engine's command-line face. runCli takes the arguments after
// the program name; the last line printed on `out` is the answer, messages go
// to `err`. Exit status 0 on success, 2 on bad input of any kind.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "board/types.h"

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

// A move in book notation ("H7E7"), or "none" when it has no piece.
[[nodiscard]] std::string bookText(const Move& m);

// A whole decimal number in [lo, hi]; false on anything else (signs, blanks,
// more than ten digits).
[[nodiscard]] bool parseNumber(const std::string& text, std::uint64_t lo, std::uint64_t hi, std::uint64_t& value);

}  // namespace tavoli::cli
