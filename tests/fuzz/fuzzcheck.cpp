#include <unistd.h>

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

std::filesystem::path scratchRoot() {
  static const std::filesystem::path root = [] {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path();
  }();
  return root;
}

namespace {

class OwnFolder {
 public:
  OwnFolder() {
    std::string pattern = (scratchRoot() / "tavoli-fuzz-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
    path_ = pattern;
  }
  ~OwnFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& scratchFolder() {
  static const OwnFolder folder;
  return folder.path();
}

void setCurrentInput(std::string name) { currentInput() = std::move(name); }

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz invariant broken: %s%s%s\n", what, currentInput().empty() ? "" : " with input ",
               currentInput().c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace tavoli::fuzz
