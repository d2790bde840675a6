#include "engineprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace tavoli::cli {

bool EngineProcess::start(const std::string& command) {
  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0) return false;
  if (pipe(fromChild) != 0) {
    ::close(toChild[0]);
    ::close(toChild[1]);
    return false;
  }
  const std::string shellCommand = "exec " + command;
  const pid_t parent = getpid();
  pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // The engine must not outlive a match that is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    ::close(toChild[0]);
    ::close(toChild[1]);
    ::close(fromChild[0]);
    ::close(fromChild[1]);
    execl("/bin/sh", "sh", "-c", shellCommand.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  input = toChild[1];
  output = fromChild[0];
  fcntl(input, F_SETFD, FD_CLOEXEC);
  fcntl(output, F_SETFD, FD_CLOEXEC);
  return true;
}

bool EngineProcess::send(const std::string& line) {
  if (input < 0) return false;
  const std::string text = line + '\n';
  std::size_t done = 0;
  while (done < text.size()) {
    // MSG_NOSIGNAL does not apply to pipes: a dead reader is answered with
    // EPIPE because the match ignores SIGPIPE.
    const ssize_t n = write(input, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> EngineProcess::readLine(Clock::time_point deadline) {
  for (;;) {
    if (const auto nl = buffer.find('\n'); nl != std::string::npos) {
      std::string line = buffer.substr(0, nl);
      buffer.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (output < 0) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd p{output, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left, 1000)));
    if (ready < 0 && errno != EINTR) return std::nullopt;
    if (ready <= 0) continue;
    char chunk[4096];
    const ssize_t n = read(output, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(output);
      output = -1;
      continue;
    }
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

bool EngineProcess::waitFor(const std::string& word, std::chrono::milliseconds within, std::vector<std::string>* seen) {
  const auto deadline = Clock::now() + within;
  while (const std::optional<std::string> line = readLine(deadline)) {
    if (seen != nullptr) seen->push_back(*line);
    if (line->rfind(word, 0) == 0) return true;
  }
  return false;
}

int EngineProcess::close() {
  if (pid <= 0) return -1;
  send("quit");
  if (input >= 0) ::close(input);
  input = -1;
  const auto deadline = Clock::now() + std::chrono::milliseconds(1000);
  int status = 0;
  int result = -1;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (done < 0) break;  // already reaped: the number may belong to another process now
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (output >= 0) ::close(output);
  output = -1;
  pid = -1;
  return result;
}

}  // namespace tavoli::cli
