// The run-time error report: the one way a failed file, console or
// arithmetic operation ends the program. The error travels to main as an
// exception; main restores the terminal, writes
// "Runtime error N at SSSS:OOOO." to standard error and exits with N.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace shardkeep {

// Error numbers that occur.
inline constexpr int kFileNotFound = 2;
inline constexpr int kReadFailure = 100;
inline constexpr int kWriteFailure = 101;
inline constexpr int kBadNumber = 106;
inline constexpr int kOutOfMemory = 203;
inline constexpr int kFloatOverflow = 205;
inline constexpr int kUnexpectedFailure = 217;

// Names the failing operation: a segment per subsystem, an offset per call
// site. The values are ours to choose; each call site keeps its own.
struct FailSite {
  std::uint16_t segment;
  std::uint16_t offset;
};

// Segments, one per subsystem that raises run-time errors; a report shows
// these numbers, so they stay as they are.
inline constexpr std::uint16_t kRealsSegment = 0x0010;
inline constexpr std::uint16_t kControlSegment = 0x0020;
inline constexpr std::uint16_t kDataSegment = 0x0030;
inline constexpr std::uint16_t kConsoleSegment = 0x0040;

struct RunError {
  int code;
  FailSite site;
};

[[noreturn]] void RaiseRunError(int code, FailSite site);

// What main reports for a failure that reached it: a run-time error as it
// is, memory running out as error 203, and any other exception as error 217,
// so that no failure ends the program without the report.
RunError ReportedError(std::exception_ptr failure);

// "Runtime error N at SSSS:OOOO." without the line end.
std::string FormatRunError(const RunError& error);

}  // namespace shardkeep
