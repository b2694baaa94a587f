/*
 * Turns failures into the run-time error value that main reports: RaiseRunError throws it,
 * ReportedError maps a caught exception to one, and FormatRunError prints the site as four hex
 * digits per half.
 */
#include "platform/run_error.h"

#include <cstdio>
#include <new>

namespace shardkeep {

void RaiseRunError(int code, FailSite site) { throw RunError{code, site}; }

RunError ReportedError(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const RunError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    // These two sites mark failures that no call site raised itself.
    return RunError{kOutOfMemory, {kControlSegment, 0x0001}};
  } catch (...) {
    return RunError{kUnexpectedFailure, {kControlSegment, 0x0002}};
  }
}

std::string FormatRunError(const RunError& error) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "Runtime error %d at %04X:%04X.", error.code,
                static_cast<unsigned>(error.site.segment), static_cast<unsigned>(error.site.offset));
  return buffer;
}

}  // namespace shardkeep
