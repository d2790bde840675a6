#pragma once
// One harness per entry point that reads outside text. Each harness body is
// written once and built two ways: with TAVOLI_LIBFUZZER (clang,
// -fsanitize=fuzzer) it is the program's LLVMFuzzerTestOneInput; without it,
// it registers itself under its name with the corpus replay program, which
// runs every stored input through it with the ordinary compiler.
//
// A harness checks what must hold, not only that nothing crashes; a broken
// invariant aborts, which libFuzzer records as a crash with its input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavoli::fuzz {

using TargetFn = int (*)(const std::uint8_t* data, std::size_t size);

// Adds a harness to the replay program's table; always true.
bool registerTarget(const char* name, TargetFn fn);

// Aborts with `what` (and, in the replay program, the input's file name)
// unless `condition` holds.
void require(bool condition, const char* what);

// Names the input being replayed, for require's message.
void setCurrentInput(std::string name);

// Where harnesses keep their scratch files: a memory file system when the
// machine has one (the settings store syncs every write to disk, which would
// otherwise dominate the run), else the system's temporary folder.
std::filesystem::path scratchRoot();

// A folder of this process's own under scratchRoot(), removed with everything
// in it when the process ends normally.
const std::filesystem::path& scratchFolder();

// The input as text, byte for byte.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tavoli::fuzz

#ifdef TAVOLI_LIBFUZZER
#define TAVOLI_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#else
#define TAVOLI_FUZZ_TARGET(name)                                                                                       \
  static int fuzzTarget_##name(const std::uint8_t* data, std::size_t size);                                            \
  [[maybe_unused]] static const bool fuzzRegistered_##name = ::tavoli::fuzz::registerTarget(#name, fuzzTarget_##name); \
  static int fuzzTarget_##name(const std::uint8_t* data, std::size_t size)
#endif
