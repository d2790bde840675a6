#pragma once
// A UCI engine for the command line, which may wait: the program's one
// engine driver (UciClient: the process, the handshake with its refusals,
// UCI_Variant, the end by quit, terminate and kill) with blocking calls on
// top, each running an event loop of the calling thread until its answer or
// its deadline. The command runs through /bin/sh, so a command line with
// arguments works. Lines after the handshake are queued for readLine.
// Each object stays on the thread that made it; a QCoreApplication must
// exist (ensureCoreApplication, on the main thread, before any).

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavoli {
class UciClient;
}

namespace tavoli::cli {

// Makes the process's QCoreApplication when there is none yet; main thread.
void ensureCoreApplication();

class EngineProcess {
 public:
  using Clock = std::chrono::steady_clock;

  EngineProcess();
  ~EngineProcess();
  EngineProcess(const EngineProcess&) = delete;
  EngineProcess& operator=(const EngineProcess&) = delete;

  // Starts `command` and shakes hands (`uci` ... `uciok`, Xiangqi chosen
  // when offered) within `within`; false with problem() otherwise.
  bool start(const std::string& command, std::chrono::milliseconds within = std::chrono::seconds(10));
  // The engine's `id name`, empty when it gave none.
  [[nodiscard]] const std::string& engineName() const { return name_; }
  [[nodiscard]] const std::string& problem() const { return problem_; }
  bool send(const std::string& line);
  // The next line, or nothing when the deadline passed or the engine ended.
  std::optional<std::string> readLine(Clock::time_point deadline);
  // Reads until a line starting with `word`, keeping every line read in
  // `seen`; false on timeout or end.
  bool waitFor(const std::string& word, std::chrono::milliseconds within, std::vector<std::string>* seen = nullptr);
  // Ends the engine (quit, terminate after a second, then a kill) and
  // answers its exit status (-1 when it had to be killed or never ran).
  int close();

 private:
  void runEventsUntil(Clock::time_point deadline);

  std::unique_ptr<UciClient> client_;
  std::deque<std::string> lines_;
  bool handshaken_ = false;
  std::string name_;
  std::string problem_;
};

}  // namespace tavoli::cli
