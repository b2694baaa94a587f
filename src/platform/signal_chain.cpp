/*
 * Helpers that let a handler hand a signal on to the action that was in place before it.
 */
#include "platform/signal_chain.h"

namespace shardkeep {

bool IsProcessorFault(int signal_number, const siginfo_t* details) {
  const bool fault = signal_number == SIGSEGV || signal_number == SIGBUS || signal_number == SIGFPE ||
                     signal_number == SIGILL;
  return fault && details != nullptr && details->si_code > 0;  // > 0: raised by the kernel, not sent
}

void PassOnSignal(int signal_number, siginfo_t* details, void* context, const struct sigaction& previous) {
  // The earlier action goes back first, so that the raise below, or a fault recurring after
  // return, meets it rather than this handler again.
  sigaction(signal_number, &previous, nullptr);
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal_number, details, context);
    return;
  }
  if (previous.sa_handler == SIG_IGN) return;
  if (previous.sa_handler != SIG_DFL) {
    previous.sa_handler(signal_number);
    return;
  }
  if (IsProcessorFault(signal_number, details)) return;
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, signal_number);
  // The signal is blocked while its own handler runs, so it is unblocked here for raise to deliver
  // it now rather than after the handler returns.
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
  raise(signal_number);
}

}  // namespace shardkeep
