// Loading a large opening book: a generated file of 100,000 lines, with the
// duplicates, shortened copies and mirrored copies a user's collection holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "search/booknotation.h"
#include "search/openingbook.h"

namespace {

using namespace tavoli;
namespace fs = std::filesystem;

constexpr int BookLines = 100000;

std::string makeBookText() {
  std::mt19937 rng(2024);
  const auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const auto builtin = builtinBookLines();
  std::vector<std::string> lines;
  lines.reserve(BookLines);
  std::string text;
  for (int i = 0; i < BookLines; ++i) {
    std::string line;
    const int kind = below(10);
    if (kind == 0 && !lines.empty()) {
      line = lines[static_cast<std::size_t>(below(static_cast<int>(lines.size())))];  // a duplicate
    } else if (kind == 1 && !lines.empty()) {
      const std::string& other = lines[static_cast<std::size_t>(below(static_cast<int>(lines.size())))];
      line = other.substr(0, 4 * static_cast<std::size_t>(1 + below(static_cast<int>(other.size() / 4))));
      const int symmetry = below(BookSymmetries);
      std::string turned;
      for (std::size_t at = 0; at < line.size(); at += 4) {
        appendBookMove(turned, transformBookMove(*readBookMove(line.substr(at, 4)), symmetry));
      }
      line = turned;
    } else {
      const std::string_view start = builtin[static_cast<std::size_t>(below(static_cast<int>(builtin.size())))];
      line = std::string(start.substr(0, 4 * static_cast<std::size_t>(1 + below(static_cast<int>(start.size() / 4)))));
      const int length = 4 + below(36);
      while (static_cast<int>(line.size() / 4) < length) {
        appendBookMove(line, {1 + below(9), 1 + below(10), 1 + below(9), 1 + below(10)});
      }
    }
    lines.push_back(line);
    text += line;
    text += "\r\n";
  }
  return text;
}

// The generated file, written once per run and removed at exit.
struct TempBookFile {
  fs::path path = fs::temp_directory_path() / ("tavoli-bench-book-" + std::to_string(std::random_device{}()) + ".dat");
  TempBookFile() {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string text = makeBookText();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  ~TempBookFile() {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
  TempBookFile(const TempBookFile&) = delete;
  TempBookFile& operator=(const TempBookFile&) = delete;
};

const fs::path& bookFile() {
  static const TempBookFile file;
  return file.path;
}

void BM_LoadBook100k(benchmark::State& state) {
  const fs::path& path = bookFile();
  std::size_t kept = 0;
  int accepted = 0;
  for (auto _ : state) {
    OpeningBook book;
    const BookLoadResult r = book.loadBook(path);
    accepted = r.accepted;
    kept = book.lineCount();
    benchmark::DoNotOptimize(kept);
  }
  state.counters["accepted"] = accepted;
  state.counters["kept"] = static_cast<double>(kept);
  state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(BM_LoadBook100k)->Unit(benchmark::kMillisecond);

void BM_BookLookupOpening(benchmark::State& state) {
  OpeningBook book;
  (void)book.loadBook(bookFile());
  for (auto _ : state) benchmark::DoNotOptimize(book.bookCandidates({}, Bottom));
}
BENCHMARK(BM_BookLookupOpening)->Unit(benchmark::kMillisecond);

}  // namespace
