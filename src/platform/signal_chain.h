// Handlers that do their part when a signal ends the program (give the
// terminal its settings back, remove a half-written save) and then let the
// signal act as it would have without them.
#pragma once

#include <signal.h>

namespace shardkeep {

// A fault the processor raised (SIGSEGV, SIGBUS, SIGFPE or SIGILL from the
// kernel), not a signal sent with kill.
bool IsProcessorFault(int signal_number, const siginfo_t* details);

// Puts `previous` back as the action for the signal and lets it act on this
// delivery: a handler is called with the signal's details; the default action
// ends the program with the signal, so that its exit status tells it. A fault
// the processor raised (SIGSEGV, SIGBUS, SIGFPE, SIGILL) is instead left to
// recur when the handler returns, so that a core dump or a sanitizer's report
// shows the faulting instruction. Async-signal-safe.
void PassOnSignal(int signal_number, siginfo_t* details, void* context, const struct sigaction& previous);

}  // namespace shardkeep
