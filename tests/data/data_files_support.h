// Helpers for the data-file tests: every test works in a fresh directory of
// its own (the game reads and writes its files in the current directory),
// files are written and read byte for byte, and a run-time error is caught
// so that its number and site can be checked.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "state/run_error.h"

namespace shardkeep::testing {

class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shardkeep-data-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

inline void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The run-time error that `action` raises, or nothing when it returns.
template <typename Action>
std::optional<RunError> RunErrorOf(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const RunError& error) {
    return error;
  }
  return std::nullopt;
}

// Checks an error number and the offset of its site in the data files' segment.
inline ::testing::AssertionResult IsRunError(const std::optional<RunError>& error, int code,
                                             std::uint16_t offset) {
  if (!error) return ::testing::AssertionFailure() << "no run-time error";
  if (error->code == code && error->site.segment == kDataSegment && error->site.offset == offset) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << FormatRunError(*error);
}

}  // namespace shardkeep::testing
