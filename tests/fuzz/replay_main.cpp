// Replays the stored inputs of one harness (or of all) through the harness
// bodies built with the ordinary compiler: the corpus as a regression test.
//
//   tavoli_fuzz_replay <harness> [<corpus folder>]
//   tavoli_fuzz_replay --all

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzztarget.h"

namespace tavoli::fuzz {
namespace {

std::map<std::string, TargetFn>& targets() {
  static std::map<std::string, TargetFn> table;
  return table;
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under the folder, in name order so that runs repeat exactly.
int replay(const std::string& name, TargetFn fn, const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  if (ec || files.empty()) {
    std::fprintf(stderr, "%s: no inputs in %s\n", name.c_str(), folder.string().c_str());
    return 1;
  }
  std::sort(files.begin(), files.end());
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (const auto& file : files) {
    setCurrentInput(file.string());
    const std::vector<std::uint8_t> bytes = readFile(file);
    // An empty vector's data() may be null; libFuzzer never passes null.
    static const std::uint8_t none = 0;
    fn(bytes.empty() ? &none : bytes.data(), bytes.size());
  }
  setCurrentInput({});
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  std::printf("%s: %zu inputs replayed in %lld ms\n", name.c_str(), files.size(), static_cast<long long>(ms));
  return 0;
}

}  // namespace

bool registerTarget(const char* name, TargetFn fn) {
  targets()[name] = fn;
  return true;
}

}  // namespace tavoli::fuzz

int main(int argc, char** argv) {
  using namespace tavoli::fuzz;
  const std::filesystem::path corpus = TAVOLI_FUZZ_CORPUS;
  if (argc == 2 && std::string(argv[1]) == "--all") {
    int status = 0;
    for (const auto& [name, fn] : targets()) status |= replay(name, fn, corpus / name);
    return status;
  }
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <harness> [<corpus folder>] | --all\n", argv[0]);
    return 2;
  }
  const auto found = targets().find(argv[1]);
  if (found == targets().end()) {
    std::fprintf(stderr, "no harness named %s\n", argv[1]);
    return 2;
  }
  return replay(found->first, found->second, argc == 3 ? std::filesystem::path(argv[2]) : corpus / argv[1]);
}
