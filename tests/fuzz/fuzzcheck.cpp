#include <cstdio>
#include <cstdlib>
#include <utility>

#include "fuzztarget.h"

namespace tavoli::fuzz {
namespace {

std::string& currentInput() {
  static std::string name;
  return name;
}

}  // namespace

void setCurrentInput(std::string name) { currentInput() = std::move(name); }

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz invariant broken: %s%s%s\n", what, currentInput().empty() ? "" : " with input ",
               currentInput().c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace tavoli::fuzz
