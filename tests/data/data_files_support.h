// Helpers for the data-file tests, which each work in a TempDir of their own
// (the game reads and writes its files in the current directory): the names
// of a save's temporary files (from data/save_leftovers.h), and a run-time
// error caught so that its number and site can be checked.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

#include "data/save_leftovers.h"
#include "platform/run_error.h"
#include "support/temp_dir.h"

namespace shardkeep::testing {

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
