// A program run on a pseudo-terminal the way a job-control shell runs it: a
// small stand-in shell leads a session whose controlling terminal is the
// pseudo-terminal, and the program runs in a process group of its own that is
// the terminal's foreground group, so that typed Ctrl+C and Ctrl+Z signal it
// and a stop really stops it. Like a shell, the stand-in takes the terminal
// back when the program stops, and continues it in the foreground ("fg") or
// in the background ("bg") when told; it reports every change of the program
// (stopped, continued, ended) through a pipe. The test holds the terminal's
// other end (it types and reads the screen) and a descriptor of the terminal
// itself, to look at its settings.
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shardkeep::testing {

// The longest any wait of a test may take: far more than a loaded machine
// running the sanitizers needs, so that only a real fault runs into it.
inline constexpr std::chrono::milliseconds kPtyPatience{20000};

class PtySession {
 public:
  // Runs `program` in a child process, in `directory`, with the terminal as
  // standard input and output and standard error into a pipe; its result is
  // the exit status. The terminal starts in its usual settings (canonical,
  // echo, signals).
  PtySession(const std::function<int()>& program, const std::string& directory) {
    if (openpty(&master_, &terminal_, nullptr, nullptr, nullptr) != 0) return;
    tcgetattr(terminal_, &own_settings_);
    int errors[2], changes[2], orders[2];
    if (pipe(errors) != 0 || pipe(changes) != 0 || pipe(orders) != 0) return;
    shell_ = fork();
    if (shell_ == 0) {
      close(master_);
      close(errors[0]);
      close(changes[0]);
      close(orders[1]);
      RunShell(program, directory, errors[1], changes[1], orders[0]);
    }
    close(errors[1]);
    close(changes[1]);
    close(orders[0]);
    errors_ = errors[0];
    changes_ = changes[0];
    orders_ = orders[1];
    pid_t pid = 0;
    if (ReadWhole(changes_, &pid, sizeof pid)) pid_ = pid;
  }

  ~PtySession() {
    if (pid_ > 0 && !ended_) kill(pid_, SIGKILL);
    if (shell_ > 0) waitpid(shell_, nullptr, 0);
    for (int fd : {master_, terminal_, errors_, changes_, orders_}) {
      if (fd >= 0) close(fd);
    }
  }

  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  bool Started() const { return pid_ > 0; }

  // The terminal's settings before the program started, and now.
  const termios& OwnSettings() const { return own_settings_; }
  termios Settings() const {
    termios now{};
    tcgetattr(terminal_, &now);
    return now;
  }

  // Sets the terminal's settings from outside, as a shell does when the
  // program stops.
  bool SetSettings(const termios& settings) { return tcsetattr(terminal_, TCSANOW, &settings) == 0; }

  void Type(std::string_view keys) {
    while (!keys.empty()) {
      const ssize_t written = write(master_, keys.data(), keys.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      keys.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void Send(int signal_number) { kill(pid_, signal_number); }

  // Continues the stopped program as the foreground job ("fg") or in the
  // background ("bg").
  void Foreground() { WriteWhole(orders_, "f", 1); }
  void Background() { WriteWhole(orders_, "b", 1); }

  // Waits until `text` is on the screen after what earlier calls returned,
  // and returns the screen from there up to and including `text`.
  std::optional<std::string> ReadScreenThrough(std::string_view text) {
    std::size_t found = std::string::npos;
    PumpUntil([&] { return (found = screen_.find(text, seen_)) != std::string::npos; });
    if (found == std::string::npos) return std::nullopt;
    std::string shown = screen_.substr(seen_, found + text.size() - seen_);
    seen_ = found + text.size();
    return shown;
  }

  const std::string& Screen() const { return screen_; }

  // The program's next change as a wait status (WIFSTOPPED, WIFCONTINUED,
  // WIFEXITED, WIFSIGNALED); nothing if none came in time.
  std::optional<int> NextChange() {
    PumpUntil([&] { return next_change_ < changes_seen_.size(); });
    if (next_change_ == changes_seen_.size()) return std::nullopt;
    const int status = changes_seen_[next_change_++];
    if (WIFEXITED(status) || WIFSIGNALED(status)) ended_ = true;
    return status;
  }

  // Waits until the terminal's settings satisfy `wanted`.
  bool WaitForSettings(const std::function<bool(const termios&)>& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + kPtyPatience;
    while (!wanted(Settings())) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Pump(1);
    }
    return true;
  }

  // Closes the test's end of the terminal: the program's terminal hangs up.
  void HangUp() {
    close(master_);
    master_ = -1;
  }

  // Everything the program wrote to standard error, once it has ended.
  std::string ErrorOutput() {
    std::string text;
    char chunk[512];
    for (;;) {
      pollfd watched{errors_, POLLIN, 0};
      if (poll(&watched, 1, static_cast<int>(kPtyPatience.count())) <= 0) break;
      const ssize_t got = read(errors_, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  [[noreturn]] void RunShell(const std::function<int()>& program, const std::string& directory, int errors,
                             int changes, int orders) {
    setsid();
    ioctl(terminal_, TIOCSCTTY, 0);
    // Like a shell, it hands the terminal on while it is not the foreground.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTTOU);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      // Into the foreground first, as a shell's child does.
      setpgid(0, 0);
      tcsetpgrp(terminal_, getpid());
      // A foreground job gets every signal's usual action, also when the
      // tests themselves run in the background (where SIGINT and SIGQUIT
      // come ignored).
      sigemptyset(&signals);
      sigprocmask(SIG_SETMASK, &signals, nullptr);
      for (int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGTTIN, SIGTTOU, SIGPIPE}) {
        signal(signal_number, SIG_DFL);
      }
      dup2(terminal_, STDIN_FILENO);
      dup2(terminal_, STDOUT_FILENO);
      dup2(errors, STDERR_FILENO);
      close(terminal_);
      close(errors);
      close(changes);
      close(orders);
      const rlimit no_core{0, 0};  // Ctrl+\ dumps no core into the test directory
      setrlimit(RLIMIT_CORE, &no_core);
      if (chdir(directory.c_str()) != 0) _exit(126);
      _exit(program());
    }
    close(errors);
    // The shell outlives a hang-up of the terminal to report the program's end.
    signal(SIGHUP, SIG_IGN);
    WriteWhole(changes, &pid, sizeof pid);
    for (;;) {
      int status = 0;
      const pid_t changed = waitpid(pid, &status, WUNTRACED | WCONTINUED | WNOHANG);
      if (changed < 0 && errno != EINTR) _exit(1);
      if (changed == pid) {
        if (WIFSTOPPED(status)) tcsetpgrp(terminal_, getpgrp());
        WriteWhole(changes, &status, sizeof status);
        if (WIFEXITED(status) || WIFSIGNALED(status)) _exit(0);
        continue;
      }
      pollfd order{orders, POLLIN, 0};
      char command = 0;
      if (poll(&order, 1, 1) > 0 && read(orders, &command, 1) == 1) {
        if (command == 'f') tcsetpgrp(terminal_, pid);
        kill(pid, SIGCONT);
      }
    }
  }

  static void WriteWhole(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t written = write(fd, bytes, size);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      bytes += written;
      size -= static_cast<std::size_t>(written);
    }
  }

  static bool ReadWhole(int fd, void* data, std::size_t size) {
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
      pollfd watched{fd, POLLIN, 0};
      if (poll(&watched, 1, static_cast<int>(kPtyPatience.count())) <= 0) return false;
      const ssize_t got = read(fd, bytes, size);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      bytes += got;
      size -= static_cast<std::size_t>(got);
    }
    return true;
  }

  // Takes in what the screen and the shell have to say, waiting at most
  // `wait_ms` for the first of it.
  void Pump(int wait_ms) {
    pollfd watched[2] = {{master_, POLLIN, 0}, {changes_, POLLIN, 0}};
    if (poll(watched, 2, wait_ms) <= 0) return;
    if (watched[0].revents & POLLIN) {
      char chunk[4096];
      const ssize_t got = read(master_, chunk, sizeof chunk);
      if (got > 0) screen_.append(chunk, static_cast<std::size_t>(got));
    }
    if (watched[1].revents & (POLLIN | POLLHUP)) {
      int status = 0;
      if (ReadWhole(changes_, &status, sizeof status)) {
        changes_seen_.push_back(status);
      } else {
        close(changes_);
        changes_ = -1;  // the shell is gone
      }
    }
  }

  void PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPtyPatience;
    while (!done()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                               std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      Pump(static_cast<int>(left.count()));
    }
  }

  int master_ = -1;
  int terminal_ = -1;
  int errors_ = -1;
  int changes_ = -1;
  int orders_ = -1;
  pid_t shell_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  termios own_settings_{};
  std::string screen_;
  std::size_t seen_ = 0;
  std::vector<int> changes_seen_;
  std::size_t next_change_ = 0;
};

}  // namespace shardkeep::testing
