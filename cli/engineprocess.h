#pragma once
// A UCI engine in a child process, started through /bin/sh so that a command
// line with arguments works. Lines go out on its standard input and come back
// from its standard output; a read waits at most until a deadline. The child
// is killed when this process dies, and ended (quit, then a kill) on close.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tavoli::cli {

class EngineProcess {
 public:
  using Clock = std::chrono::steady_clock;

  EngineProcess() = default;
  ~EngineProcess() { close(); }
  EngineProcess(const EngineProcess&) = delete;
  EngineProcess& operator=(const EngineProcess&) = delete;

  bool start(const std::string& command);
  bool send(const std::string& line);
  // The next line, or nothing when the deadline passed or the engine ended.
  std::optional<std::string> readLine(Clock::time_point deadline);
  // Reads until a line starting with `word`, keeping every line read in
  // `seen`; false on timeout or end.
  bool waitFor(const std::string& word, std::chrono::milliseconds within, std::vector<std::string>* seen = nullptr);
  // Sends quit, waits a second for the child, then kills it; answers its
  // exit status (-1 when it had to be killed or never ran).
  int close();

 private:
  pid_t pid = -1;
  int input = -1;
  int output = -1;
  std::string buffer;
};

}  // namespace tavoli::cli
