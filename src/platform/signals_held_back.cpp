/*
 * Blocks a set of signals for the object's lifetime and, on destruction, sets back the exact
 * earlier mask rather than only unblocking the set.
 */
#include "platform/signals_held_back.h"

#include <cerrno>

namespace shardkeep {

SignalsHeldBack::SignalsHeldBack(std::span<const int> signals) {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal_number : signals) sigaddset(&held, signal_number);
  sigprocmask(SIG_BLOCK, &held, &mask_before_);
}

SignalsHeldBack::~SignalsHeldBack() {
  const int saved_errno = errno;
  sigprocmask(SIG_SETMASK, &mask_before_, nullptr);
  errno = saved_errno;
}

}  // namespace shardkeep
