/*
 * Installs one handler for SIGHUP, SIGINT, SIGTERM and SIGXFSZ that unlinks the watched file name,
 * if one is set, and then hands the signal to the action recorded before it through PassOnSignal.
 * The constructor skips signals that were ignored, and the destructor puts back only the actions
 * it replaced. Watch and Forget just copy into a fixed buffer and flip `named`, so the handler
 * never touches a std::string.
 */
#include "platform/removal_on_signal.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/signal_chain.h"

namespace shardkeep {

namespace {

constexpr int kWatchedSignals[] = {SIGHUP, SIGINT, SIGTERM, SIGXFSZ};

// Where the handler reaches the name: the name is written while `named` is
// clear and read only while it is set.
char file_to_remove[4096];
volatile sig_atomic_t named = 0;
struct sigaction earlier_actions[NSIG];
bool watching[NSIG];

void RemoveAndPassOn(int signal_number, siginfo_t* details, void* context) {
  const int saved_errno = errno;
  if (named) unlink(file_to_remove);
  named = 0;
  PassOnSignal(signal_number, details, context, earlier_actions[signal_number]);
  errno = saved_errno;
}

}  // namespace

RemovalOnSignal::RemovalOnSignal() {
  struct sigaction removal {};
  removal.sa_sigaction = RemoveAndPassOn;
  sigemptyset(&removal.sa_mask);
  // Each watched signal is blocked while the handler runs, so a second one cannot unlink and pass
  // on in the middle of the first.
  for (int signal_number : kWatchedSignals) sigaddset(&removal.sa_mask, signal_number);
  removal.sa_flags = SA_SIGINFO;
  for (int signal_number : kWatchedSignals) {
    struct sigaction& earlier = earlier_actions[signal_number];
    if (sigaction(signal_number, nullptr, &earlier) != 0 || earlier.sa_handler == SIG_IGN) continue;
    watching[signal_number] = sigaction(signal_number, &removal, nullptr) == 0;
  }
}

RemovalOnSignal::~RemovalOnSignal() {
  Forget();
  for (int signal_number : kWatchedSignals) {
    if (watching[signal_number]) sigaction(signal_number, &earlier_actions[signal_number], nullptr);
    watching[signal_number] = false;
  }
}

void RemovalOnSignal::Watch(const std::string& name) {
  // Clearing the flag before the copy keeps a handler that comes mid-copy from unlinking a
  // half-written name.
  named = 0;
  if (name.size() >= sizeof file_to_remove) return;
  name.copy(file_to_remove, name.size());
  file_to_remove[name.size()] = '\0';
  named = 1;
}

void RemovalOnSignal::Forget() { named = 0; }

RemovalOnSignal::SignalsHeld::SignalsHeld() : SignalsHeldBack(kWatchedSignals) {}

}  // namespace shardkeep
