#include "platform/posix/posix_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/signal_chain.h"
#include "platform/signals_held_back.h"

namespace shardkeep {

namespace {

// The terminal's own settings and the game's mode, kept where the signal
// handlers reach them.
termios own_settings;
termios game_settings;
// The game's mode as the terminal tells it back once set (a terminal may not
// keep every flag it is given).
termios game_settings_in_force;

// Set while the game's mode is wanted. It is cleared before the own settings
// are written back, so that no handler sets the game's mode again after that.
volatile sig_atomic_t game_mode_wanted = 0;

// Set when the game's mode is set again after a stop, in the foreground: the
// wait for a key then has the screen's last line shown again.
volatile sig_atomic_t continued_in_foreground = 0;

// The signals whose default action ends the program, besides the real-time
// ones (SIGRTMIN to SIGRTMAX); SIGPIPE is ignored instead.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,
                                  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2,   SIGALRM, SIGTERM, SIGSTKFLT,
                                  SIGXCPU, SIGXFSZ,   SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// The actions the terminal replaced while it lives, by signal number.
struct sigaction previous_actions[NSIG];
bool action_changed[NSIG];

// --- Used from signal handlers: async-signal-safe calls only. ---

void ApplySettings(const termios& settings) {
  while (tcsetattr(STDIN_FILENO, TCSANOW, &settings) != 0 && errno == EINTR) {
  }
}

struct sigaction ActionOf(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return action;
}

void SetAction(int signal_number, void (*handler)(int)) {
  const struct sigaction action = ActionOf(handler);
  sigaction(signal_number, &action, nullptr);
}

void Unblock(int signal_number) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, signal_number);
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

// Whether the program may set the terminal now: it is the foreground job
// (or the terminal is not its controlling terminal at all). A job in the
// background leaves the terminal to the foreground one; trying to set it
// would only stop the program (SIGTTOU).
bool InForeground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground == -1 || foreground == getpgrp();
}

void ApplyGameMode() {
  ApplySettings(game_settings);
  if (tcgetattr(STDIN_FILENO, &game_settings_in_force) != 0) game_settings_in_force = game_settings;
}

void RestoreOwnSettings() {
  if (game_mode_wanted && InForeground()) ApplySettings(own_settings);
}

bool SameSettings(const termios& one, const termios& other) {
  if (one.c_iflag != other.c_iflag || one.c_oflag != other.c_oflag || one.c_cflag != other.c_cflag ||
      one.c_lflag != other.c_lflag) {
    return false;
  }
  for (std::size_t i = 0; i < NCCS; ++i) {
    if (one.c_cc[i] != other.c_cc[i]) return false;
  }
  return true;
}

// After the program is continued. In the background the mode waits: it is
// set when the program is brought to the foreground and continued. A
// terminal still in the game's mode was never handed to anyone else (a
// continue with no stop before it, or a stop nobody noticed), so nothing was
// written over the screen; otherwise the shell had it, and has written its
// lines below the prompt.
void ResumeGameMode() {
  if (!game_mode_wanted || !InForeground()) return;
  termios now;
  if (tcgetattr(STDIN_FILENO, &now) == 0 && SameSettings(now, game_settings_in_force)) return;
  ApplyGameMode();
  continued_in_foreground = 1;
}

// A signal that ends the program: the terminal's own settings first, then
// the signal's own action, so the exit status tells the signal. A fault of
// the processor goes on to the handler that was there before (a sanitizer's
// report), if any.
void RestoreAndEnd(int signal_number, siginfo_t* details, void* context) {
  const int saved_errno = errno;
  RestoreOwnSettings();
  struct sigaction ending {};
  ending.sa_handler = SIG_DFL;
  const bool fault = IsProcessorFault(signal_number, details);
  PassOnSignal(signal_number, details, context, fault ? previous_actions[signal_number] : ending);
  errno = saved_errno;
}

// Ctrl+Z: the terminal's own settings while the program is stopped.
void RestoreAndStop(int) {
  const int saved_errno = errno;
  RestoreOwnSettings();
  SetAction(SIGTSTP, SIG_DFL);
  Unblock(SIGTSTP);
  raise(SIGTSTP);  // stopped here until continued
  SetAction(SIGTSTP, RestoreAndStop);
  // Also when no stop happened (an orphaned process group is not stopped).
  ResumeGameMode();
  errno = saved_errno;
}

// Any continue, also after a stop that could not be caught (SIGSTOP).
void ResumeAfterStop(int) {
  const int saved_errno = errno;
  ResumeGameMode();
  errno = saved_errno;
}

// --- Set-up and clean-up. ---

// Replaces the action for one signal, unless the signal was ignored from the
// start (nohup, a background job): then it stays ignored.
void Replace(int signal_number, const struct sigaction& action) {
  if (sigaction(signal_number, nullptr, &previous_actions[signal_number]) != 0) return;
  if (previous_actions[signal_number].sa_handler == SIG_IGN) return;
  sigaction(signal_number, &action, nullptr);
  action_changed[signal_number] = true;
}

void InstallHandlers(bool terminal_signals) {
  Replace(SIGPIPE, ActionOf(SIG_IGN));
  if (!terminal_signals) return;
  Replace(SIGTSTP, ActionOf(RestoreAndStop));
  // Not restarted: a read that waits in the background is then interrupted
  // by the continue, and the wait for a key shows the last line again.
  struct sigaction resume = ActionOf(ResumeAfterStop);
  resume.sa_flags = 0;
  Replace(SIGCONT, resume);
  struct sigaction ending {};
  ending.sa_sigaction = RestoreAndEnd;
  sigemptyset(&ending.sa_mask);
  ending.sa_flags = SA_SIGINFO;
  for (int signal_number : kEndingSignals) Replace(signal_number, ending);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
    Replace(signal_number, ending);
  }
}

void RemoveHandlers() {
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (!action_changed[signal_number]) continue;
    sigaction(signal_number, &previous_actions[signal_number], nullptr);
    action_changed[signal_number] = false;
  }
}

// Keys one by one as typed, no echo, no flow control, CR as CR, all eight
// bits; the signal keys stay. Output is left as it is.
termios GameMode(const termios& own) {
  termios mode = own;
  mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

constexpr int kInterrupted = 2;

// Waits until fd is ready for `events`: 1 ready (or closed, or failed: the
// read or write that follows tells), 0 timed out, -1 the wait failed, and
// with `until_signal` kInterrupted when a signal came first. A negative
// timeout waits as long as it takes. With `signals_while_waiting`, the wait
// has that signal mask, set as it begins.
int WaitFor(int fd, short events, int timeout_ms, bool until_signal = false,
            const sigset_t* signals_while_waiting = nullptr) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    timespec wait{};
    if (timeout_ms >= 0) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait.tv_sec = left > 0 ? left / 1000 : 0;
      wait.tv_nsec = left > 0 ? left % 1000 * 1000000 : 0;
    }
    pollfd watched{fd, events, 0};
    const int ready = ppoll(&watched, 1, timeout_ms >= 0 ? &wait : nullptr, signals_while_waiting);
    if (ready >= 0) return ready > 0 ? 1 : 0;
    if (errno != EINTR) return -1;
    if (until_signal) return kInterrupted;
  }
}

// A stop (Ctrl+Z) and a continue are held back while the wait for a key
// looks at what they change (the foreground, the screen to show again) and
// starts waiting: one that came in between would otherwise go unseen by a
// wait that has begun, which would then wait on in the background, or not
// show the line again. The wait lets them in as it begins.
constexpr int kStopAndContinue[] = {SIGTSTP, SIGCONT};

}  // namespace

PosixTerminal::PosixTerminal()
    : input_is_terminal_(isatty(STDIN_FILENO) == 1), output_is_terminal_(isatty(STDOUT_FILENO) == 1) {
  const bool game_mode = input_is_terminal_ && tcgetattr(STDIN_FILENO, &own_settings) == 0;
  InstallHandlers(game_mode);
  if (game_mode) {
    game_settings = GameMode(own_settings);
    game_mode_wanted = 1;
    ApplyGameMode();
  }
}

PosixTerminal::~PosixTerminal() {
  RestoreTerminal();
  RemoveHandlers();
}

void RestoreTerminal() {
  if (!game_mode_wanted) return;
  game_mode_wanted = 0;
  if (InForeground()) ApplySettings(own_settings);
}

std::size_t PosixTerminal::Write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (WaitFor(STDOUT_FILENO, POLLOUT, -1) < 0) break;
    } else {
      break;
    }
  }
  return done;
}

std::string_view PosixTerminal::ClearScreenBytes() const { return output_is_terminal_ ? kTerminalClearScreen : "\f"; }

std::size_t PosixTerminal::Columns() const {
  winsize size{};
  if (!output_is_terminal_ || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

// On a terminal the wait for a key is a wait for a continue too: after
// Ctrl+Z and "fg" the prompt and the half-typed line, gone from view under
// the shell's lines, are to be shown again (kScreenLost). (In the background
// the read itself waits, so that the terminal stops the program until it is
// brought back.)
int PosixTerminal::ReadByte(int timeout_ms) {
  if (input_next_ < input_end_) return input_[input_next_++];
  for (;;) {
    int ready = 1;
    {
      std::optional<SignalsHeldBack> held;
      if (input_is_terminal_) held.emplace(kStopAndContinue);
      if (input_is_terminal_ && continued_in_foreground) {
        continued_in_foreground = 0;
        if (output_is_terminal_) return kScreenLost;
      }
      if (timeout_ms >= 0 || (input_is_terminal_ && InForeground())) {
        ready = WaitFor(STDIN_FILENO, POLLIN, timeout_ms, input_is_terminal_, held ? &held->MaskBefore() : nullptr);
      }
    }
    if (ready == kInterrupted) continue;
    if (ready == 0) return kNoByteYet;
    if (ready < 0) return kEndOfInput;
    const ssize_t got = read(STDIN_FILENO, input_, input_is_terminal_ ? 1 : sizeof input_);
    if (got > 0) {
      input_next_ = 1;
      input_end_ = static_cast<std::size_t>(got);
      return input_[0];
    }
    if (got == 0) return kEndOfInput;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return kEndOfInput;
    if (WaitFor(STDIN_FILENO, POLLIN, -1) < 0) return kEndOfInput;  // standard input was left non-blocking
  }
}

}  // namespace shardkeep
