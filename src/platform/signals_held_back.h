// Signals held back for a stretch of code that one of them must not come
// into the middle of: one that comes meanwhile acts when the stretch ends.
#pragma once

#include <signal.h>

#include <span>

namespace shardkeep {

class SignalsHeldBack {
 public:
  explicit SignalsHeldBack(std::span<const int> signals);
  // Lets them in again (errno stays as it was).
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

  // The signal mask from before, for a wait that lets them in as it begins.
  const sigset_t& MaskBefore() const { return mask_before_; }

 private:
  sigset_t mask_before_;
};

}  // namespace shardkeep
