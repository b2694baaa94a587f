// Every failure that reaches the main routine becomes a run-time error report.
#include "platform/run_error.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace shardkeep {
namespace {

template <typename Failure>
std::string ReportFor(Failure failure) {
  return FormatRunError(ReportedError(std::make_exception_ptr(failure)));
}

TEST(RunError, AnyFailureThatReachesMainHasItsReport) {
  EXPECT_EQ(ReportFor(RunError{kWriteFailure, {kDataSegment, 0x0302}}), "Runtime error 101 at 0030:0302.");
  EXPECT_EQ(ReportFor(std::bad_alloc()), "Runtime error 203 at 0020:0001.");
  EXPECT_EQ(ReportFor(std::length_error("string too long")), "Runtime error 217 at 0020:0002.");
  EXPECT_EQ(ReportFor(42), "Runtime error 217 at 0020:0002.");
}

}  // namespace
}  // namespace shardkeep
