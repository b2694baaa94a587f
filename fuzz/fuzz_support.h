// Shared by the fuzz targets: each runs in a scratch folder of its own (the
// game reads its files from the current directory) with a fresh game state,
// a scripted keyboard and a captured screen for every input.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/run_error.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace shardkeep::fuzzing {

// The input as bytes.
inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The scratch folder, made the current directory for the whole run.
inline void EnterScratchFolder() {
  static testing::TempDir folder;
}

// Puts `bytes` in the file `name` of the scratch folder.
inline void PutFile(const std::string& name, std::string_view bytes) {
  EnterScratchFolder();
  testing::TempDir::Write(name, std::string(bytes));
}

// Runs `action`; a run-time error is one of the game's ordinary answers to
// a damaged file or an input that ends, and nothing more.
template <typename Action>
bool RunsWithoutRunError(Action&& action) {
  try {
    action();
    return true;
  } catch (const RunError&) {
    return false;
  }
}

// A property the game must keep did not hold: the fuzzer records the input.
[[noreturn]] inline void Broken() { std::abort(); }

}  // namespace shardkeep::fuzzing
