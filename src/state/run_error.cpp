/*
 * Raises a run error as a thrown RunError carrying a code and failure site, and formats one as
 * text.
 */
#include "state/run_error.h"

#include <cstdio>

namespace shardkeep {

void RaiseRunError(int code, FailSite site) { throw RunError{code, site}; }

std::string FormatRunError(const RunError& error) {
  char buffer[64];
  // Segment and offset print as four uppercase hex digits each, so segment 0x1A2 and offset 0x10
  // show as 01A2:0010.
  std::snprintf(buffer, sizeof buffer, "Runtime error %d at %04X:%04X.", error.code,
                static_cast<unsigned>(error.site.segment), static_cast<unsigned>(error.site.offset));
  return buffer;
}

}  // namespace shardkeep
