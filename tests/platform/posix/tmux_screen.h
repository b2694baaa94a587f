// The game in a real terminal emulator: a detached tmux window of a chosen
// size runs it, keys are typed into it as bytes, and its screen is read back
// as the rows of text a player sees (combining marks in the cell of the
// character they join, a wide character once).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace shardkeep::testing {

class TmuxScreen {
 public:
  static bool Installed() { return Run({"-V"}).has_value(); }

  // Starts `command` in `directory` in a window `columns` by `rows`; tmux's
  // own server lives in that directory too, apart from any other.
  TmuxScreen(const std::string& directory, const std::string& command, int columns, int rows)
      : socket_(directory + "/tmux-" + std::to_string(++servers_started_)) {
    started_ = Tmux({"new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows), "-c", directory,
                     command})
                   .has_value() &&
               Tmux({"set-option", "-g", "status", "off"}).has_value();
  }
  ~TmuxScreen() { Tmux({"kill-server"}); }
  TmuxScreen(const TmuxScreen&) = delete;
  TmuxScreen& operator=(const TmuxScreen&) = delete;

  bool Started() const { return started_; }

  void Type(std::string_view bytes) {
    std::vector<std::string> arguments{"send-keys", "-H"};
    for (const char byte : bytes) {
      static constexpr char kDigits[] = "0123456789abcdef";
      const auto value = static_cast<unsigned char>(byte);
      arguments.push_back(std::string{kDigits[value >> 4], kDigits[value & 15]});
    }
    Tmux(arguments);
  }

  // The window's new width, as when the player resizes the terminal.
  void Resize(int columns) { Tmux({"resize-window", "-x", std::to_string(columns)}); }

  // The screen's rows, each without the blanks at its end.
  std::vector<std::string> Rows() {
    const std::optional<std::string> text = Tmux({"capture-pane", "-p"});
    std::vector<std::string> rows;
    if (!text) return rows;
    std::size_t from = 0;
    for (std::size_t end; (end = text->find('\n', from)) != std::string::npos; from = end + 1) {
      rows.push_back(text->substr(from, end - from));
    }
    return rows;
  }

  // Waits until the rows satisfy `wanted` and tells whether they did, giving
  // up only after far more time than a loaded machine running the
  // sanitizers needs.
  bool WaitUntil(const std::function<bool(const std::vector<std::string>&)>& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!wanted(Rows())) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

 private:
  std::optional<std::string> Tmux(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-u", "-f", "/dev/null", "-S", socket_});
    return Run(arguments);
  }

  // Runs tmux with `arguments` and returns what it wrote, if it succeeded.
  static std::optional<std::string> Run(const std::vector<std::string>& arguments) {
    int output[2];
    if (pipe(output) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) {
      close(output[0]);
      close(output[1]);
      return std::nullopt;
    }
    if (pid == 0) {
      dup2(output[1], STDOUT_FILENO);
      close(output[0]);
      close(output[1]);
      std::vector<char*> argv{const_cast<char*>("tmux")};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      setenv("LC_ALL", "C.UTF-8", 1);
      execvp("tmux", argv.data());
      _exit(127);
    }
    close(output[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(output[0], chunk, sizeof chunk)) != 0;) {
      if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
      if (got < 0 && errno != EINTR) break;
    }
    close(output[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
  }

  static inline int servers_started_ = 0;
  std::string socket_;
  bool started_ = false;
};

}  // namespace shardkeep::testing
