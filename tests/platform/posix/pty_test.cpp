// The game on a real (pseudo-)terminal: the terminal's mode while the game
// runs, its own settings back on every way out, and keys as typed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "platform/posix/pty_session.h"
#include "platform/posix/tiny_world.h"
#include "support/temp_dir.h"

namespace shardkeep {
namespace {

using testing::PtySession;
using testing::RunTheGame;
using testing::TinyWorld;

// The game's mode: keys one by one and unechoed, the signal keys kept, Ctrl+S
// and CR delivered as typed; output as the terminal had it.
::testing::AssertionResult InGameMode(const termios& now, const termios& own) {
  std::string wrong;
  if (now.c_lflag & ICANON) wrong += " canonical";
  if (now.c_lflag & ECHO) wrong += " echo";
  if (!(now.c_lflag & ISIG)) wrong += " no-signals";
  if (now.c_iflag & IXON) wrong += " flow-control";
  if (now.c_iflag & ICRNL) wrong += " CR-to-LF";
  if (now.c_cc[VMIN] != 1 || now.c_cc[VTIME] != 0) wrong += " VMIN/VTIME";
  if (now.c_oflag != own.c_oflag) wrong += " output-changed";
  if (wrong.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not in the game's mode:" << wrong;
}

::testing::AssertionResult InOwnSettings(const termios& now, const termios& own) {
  if (now.c_iflag == own.c_iflag && now.c_oflag == own.c_oflag && now.c_cflag == own.c_cflag &&
      now.c_lflag == own.c_lflag && std::equal(std::begin(now.c_cc), std::end(now.c_cc), std::begin(own.c_cc))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the terminal's own settings are not back (lflag " << std::oct
                                       << now.c_lflag << ", own " << own.c_lflag << ")";
}

// "Runtime error N at SSSS:OOOO." and a line end.
::testing::AssertionResult IsRunErrorReport(const std::string& text, int code) {
  const std::string start = "Runtime error " + std::to_string(code) + " at ";
  const auto hex = [&](std::size_t at) { return std::isxdigit(static_cast<unsigned char>(text[at])) != 0; };
  bool shaped = text.size() == start.size() + 11 && text.compare(0, start.size(), start) == 0 &&
                text.compare(start.size() + 9, 2, ".\n") == 0 && text[start.size() + 4] == ':';
  for (std::size_t i = 0; shaped && i < 9; ++i) shaped = i == 4 || hex(start.size() + i);
  if (shaped) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not the report of error " << code << ": \"" << text << "\"";
}

bool ExitedWith(std::optional<int> change, int code) {
  return change && WIFEXITED(*change) && WEXITSTATUS(*change) == code;
}

bool EndedBy(std::optional<int> change, int signal_number) {
  return change && WIFSIGNALED(*change) && WTERMSIG(*change) == signal_number;
}

class GameOnTerminal : public ::testing::Test {
 protected:
  // Starts the game and waits for the introduction: the game's mode is set.
  PtySession& Start() {
    session_.emplace(RunTheGame, world_.Directory());
    EXPECT_TRUE(session_->Started());
    EXPECT_TRUE(session_->ReadScreenThrough("INTRO MARK\r\n")) << session_->Screen();
    EXPECT_TRUE(InGameMode(session_->Settings(), session_->OwnSettings()));
    return *session_;
  }

  // A started game past its introduction, at the first prompt.
  PtySession& StartAtThePrompt() {
    PtySession& game = Start();
    game.Type("\r");
    EXPECT_TRUE(game.ReadScreenThrough("\r\n>")) << game.Screen();
    return game;
  }

  TinyWorld world_;
  std::optional<PtySession> session_;
};

TEST_F(GameOnTerminal, PlaysInTheGameModeAndGivesTheSettingsBackAtTheEnd) {
  PtySession& game = Start();
  EXPECT_EQ(game.Screen(), "\x1b[H\x1b[2J\x1b[H\x1b[2J  INTRO MARK\r\n");
  game.Type("\r");
  ASSERT_TRUE(game.ReadScreenThrough("ROOM 12 MARK"));
  ASSERT_TRUE(game.ReadScreenThrough("\r\n>"));
  EXPECT_TRUE(InGameMode(game.Settings(), game.OwnSettings()));
  game.Type("quit\r");
  ASSERT_TRUE(game.ReadScreenThrough("Your score is 0 out of a possible 195.\r\n")) << game.Screen();
  game.Type("\r");
  EXPECT_TRUE(ExitedWith(game.NextChange(), 0));
  EXPECT_TRUE(InOwnSettings(game.Settings(), game.OwnSettings()));
  EXPECT_EQ(game.ErrorOutput(), "");
}

TEST_F(GameOnTerminal, RunTimeErrorGivesTheSettingsBack) {
  world_.Remove("STARTUP.DAT");  // the first game cannot start
  PtySession& game = Start();
  game.Type("\r");
  EXPECT_TRUE(ExitedWith(game.NextChange(), 2));
  EXPECT_TRUE(InOwnSettings(game.Settings(), game.OwnSettings()));
  EXPECT_TRUE(IsRunErrorReport(game.ErrorOutput(), 2));
}

TEST_F(GameOnTerminal, HangUpIsTheEndOfInput) {
  PtySession& game = Start();
  game.HangUp();
  EXPECT_TRUE(ExitedWith(game.NextChange(), 100));
  EXPECT_TRUE(IsRunErrorReport(game.ErrorOutput(), 100));
}

// A signal ends the game with the terminal's own settings back, and the exit
// status tells the signal. Typed keys go through the terminal's signal keys.
TEST_F(GameOnTerminal, SignalsEndTheGameWithTheSettingsBack) {
  struct Case {
    const char* name;
    const char* typed;  // or sent with kill when empty
    int signal_number;
  };
  const Case cases[] = {
      {"Ctrl+C", "\x03", SIGINT},       {"Ctrl+\\", "\x1c", SIGQUIT},   {"SIGTERM", "", SIGTERM},
      {"SIGHUP", "", SIGHUP},           {"SIGSEGV", "", SIGSEGV},        {"SIGBUS", "", SIGBUS},
      {"SIGFPE", "", SIGFPE},           {"SIGILL", "", SIGILL},          {"SIGALRM", "", SIGALRM},
      {"SIGUSR1", "", SIGUSR1},         {"SIGUSR2", "", SIGUSR2},        {"SIGXCPU", "", SIGXCPU},
      {"SIGXFSZ", "", SIGXFSZ},         {"SIGVTALRM", "", SIGVTALRM},    {"SIGPROF", "", SIGPROF},
      {"SIGSYS", "", SIGSYS},           {"SIGRTMIN", "", SIGRTMIN},      {"SIGRTMAX", "", SIGRTMAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession& game = Start();
    if (*c.typed != '\0') {
      game.Type(c.typed);
    } else {
      game.Send(c.signal_number);
    }
    EXPECT_TRUE(EndedBy(game.NextChange(), c.signal_number));
    EXPECT_TRUE(InOwnSettings(game.Settings(), game.OwnSettings()));
  }
}

// A file size limit (a full disk, in effect) ends the game in the middle of a
// save: the terminal gets its settings back and the half-written file goes.
TEST_F(GameOnTerminal, SizeLimitInTheMiddleOfASaveGivesTheSettingsBackAndLeavesNoFile) {
  session_.emplace(
      [] {
        const rlimit small{512, 512};
        setrlimit(RLIMIT_FSIZE, &small);
        return RunTheGame();
      },
      world_.Directory());
  PtySession& game = *session_;
  ASSERT_TRUE(game.ReadScreenThrough("INTRO MARK\r\n"));
  game.Type("\r");
  ASSERT_TRUE(game.ReadScreenThrough("\r\n>"));
  game.Type("save\r");
  ASSERT_TRUE(game.ReadScreenThrough("(1-9):"));
  game.Type("1");
  ASSERT_TRUE(game.ReadScreenThrough("Comment: "));
  game.Type("cut short\r");
  EXPECT_TRUE(EndedBy(game.NextChange(), SIGXFSZ));
  EXPECT_TRUE(InOwnSettings(game.Settings(), game.OwnSettings()));
  for (const auto& entry : std::filesystem::directory_iterator(world_.Directory())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

TEST_F(GameOnTerminal, StopGivesTheSettingsBackAndContinueSetsTheGameModeAgain) {
  PtySession& game = Start();
  const auto game_mode = [&](const termios& now) { return InGameMode(now, game.OwnSettings()); };

  game.Type("\x1a");  // Ctrl+Z
  const std::optional<int> stopped = game.NextChange();
  ASSERT_TRUE(stopped && WIFSTOPPED(*stopped) && WSTOPSIG(*stopped) == SIGTSTP);
  EXPECT_TRUE(InOwnSettings(game.Settings(), game.OwnSettings()));
  game.Foreground();
  const std::optional<int> continued = game.NextChange();
  ASSERT_TRUE(continued && WIFCONTINUED(*continued));
  EXPECT_TRUE(game.WaitForSettings(game_mode));

  // A stop that cannot be caught leaves the mode alone; a shell then sets its
  // own settings, and the continue must set the game's mode again.
  game.Send(SIGSTOP);
  const std::optional<int> stopped_hard = game.NextChange();
  ASSERT_TRUE(stopped_hard && WIFSTOPPED(*stopped_hard));
  ASSERT_TRUE(game.SetSettings(game.OwnSettings()));
  game.Foreground();
  ASSERT_TRUE(game.NextChange());
  EXPECT_TRUE(game.WaitForSettings(game_mode));

  // The game reads on as before.
  game.Type("\r");
  ASSERT_TRUE(game.ReadScreenThrough("\r\n>"));
  game.Type("quit\r\r");
  EXPECT_TRUE(ExitedWith(game.NextChange(), 0));
  EXPECT_TRUE(InOwnSettings(game.Settings(), game.OwnSettings()));
}

// After Ctrl+Z the shell's lines stand below the prompt; continued in the
// foreground ("fg"), the game shows the prompt and the half-typed line again
// as they stand (not every key that made them), and the line goes on from
// there.
TEST_F(GameOnTerminal, ContinuedInTheForegroundShowsThePromptAndTheHalfTypedLineAgain) {
  PtySession& game = StartAtThePrompt();
  game.Type("qa\x7fu");
  ASSERT_TRUE(game.ReadScreenThrough("qa\b \bu"));
  game.Type("\x1a");
  const std::optional<int> stopped = game.NextChange();
  ASSERT_TRUE(stopped && WIFSTOPPED(*stopped));
  game.Foreground();
  const std::optional<int> continued = game.NextChange();
  ASSERT_TRUE(continued && WIFCONTINUED(*continued));
  EXPECT_EQ(game.ReadScreenThrough("u"), ">qu");
  game.Type("it\r");
  ASSERT_TRUE(game.ReadScreenThrough("Your score is 0 out of a possible 195.\r\n")) << game.Screen();
  game.Type("\r");
  EXPECT_TRUE(ExitedWith(game.NextChange(), 0));
}

// A continue that no stop came before (kill -CONT) leaves the screen as it
// is: the prompt and the half-typed line are not shown a second time.
TEST_F(GameOnTerminal, AContinueWithNoStopShowsNothingAgain) {
  PtySession& game = StartAtThePrompt();
  game.Type("exam");
  ASSERT_TRUE(game.ReadScreenThrough("exam"));
  game.Send(SIGCONT);
  game.Type("ine\r");
  EXPECT_EQ(game.ReadScreenThrough("ine"), "ine");
  game.Type("quit\r\r");
  EXPECT_TRUE(ExitedWith(game.NextChange(), 0));
}

// Names and comments from the files are shown on a terminal with their
// control bytes made visible: they cannot set the window's title, write the
// clipboard or clear the screen.
TEST_F(GameOnTerminal, ControlBytesFromFilesAreShownVisibly) {
  std::string start = testing::TempDir::Read(world_.Directory() + "/STARTUP.DAT");
  start.replace(start.find("START\r\n"), 5, "SAVED \x1b]0;PWNED\x07\x1b[2J\x9b" "31m");
  testing::TempDir::Write(world_.Directory() + "/savegam1.DAT", start);
  PtySession& game = StartAtThePrompt();
  game.Type("restore\r1");
  ASSERT_TRUE(game.ReadScreenThrough("The comment was: "));
  EXPECT_EQ(game.ReadScreenThrough("\r\n"), "SAVED ^[]0;PWNED^G^[[2JM-^[31m\r\n");
  EXPECT_EQ(game.Screen().find("\x1b]"), std::string::npos);
  EXPECT_EQ(game.Screen().find("\x9b"), std::string::npos);
}

// Continued in the background ("bg"), the game leaves the terminal to the
// foreground job: it neither sets its mode nor, when a signal ends it there,
// the own settings; either would only stop it again (SIGTTOU). It stops when
// it wants to read (SIGTTIN), and the foreground ("fg") gives it its mode.
TEST_F(GameOnTerminal, InTheBackgroundTheTerminalIsLeftAlone) {
  PtySession& game = Start();
  const auto game_mode = [&](const termios& now) { return InGameMode(now, game.OwnSettings()); };
  const auto stopped_by = [&](int signal_number) {
    std::optional<int> change = game.NextChange();
    if (change && WIFCONTINUED(*change)) change = game.NextChange();
    return change && WIFSTOPPED(*change) && WSTOPSIG(*change) == signal_number;
  };

  game.Type("\x1a");
  ASSERT_TRUE(stopped_by(SIGTSTP));
  game.Background();
  ASSERT_TRUE(stopped_by(SIGTTIN));
  EXPECT_TRUE(InOwnSettings(game.Settings(), game.OwnSettings()));
  game.Foreground();
  EXPECT_TRUE(game.WaitForSettings(game_mode));

  game.Type("\x1a");
  ASSERT_TRUE(stopped_by(SIGTSTP));
  game.Background();
  ASSERT_TRUE(stopped_by(SIGTTIN));
  game.Send(SIGTERM);  // "kill %1": the signal, and a continue to deliver it
  game.Background();
  std::optional<int> change = game.NextChange();
  if (change && WIFCONTINUED(*change)) change = game.NextChange();
  EXPECT_TRUE(EndedBy(change, SIGTERM));
  EXPECT_TRUE(InOwnSettings(game.Settings(), game.OwnSettings()));
}

// Typed keys are echoed as they change the line; an escape sequence is one
// key even when all its bytes come at once, and an Esc alone is Esc once
// nothing follows it.
TEST_F(GameOnTerminal, KeysAreEchoedAsTypedAndEscapeSequencesAreOneKey) {
  PtySession& game = Start();
  // At the introduction: Delete and Ctrl+S each erase one character. The
  // line is thrown away but stays the line typed before.
  game.Type("QUAX\x7f\x13IT\r");
  EXPECT_EQ(game.ReadScreenThrough("\r\n"), "QUAX\b \b\b \bIT\r\n");

  // At the prompt: F1 twice (ESC O P) brings back "QU", Up (ESC [ A) the rest.
  ASSERT_TRUE(game.ReadScreenThrough("\r\n>"));
  game.Type("\x1bOP\x1bOP");
  game.Type("\x1b[A");
  game.Type("\r");
  EXPECT_EQ(game.ReadScreenThrough("\r\n"), "QUIT\r\n");

  // At the wait after the score: Esc alone erases the line typed so far.
  ASSERT_TRUE(game.ReadScreenThrough("Your score is 0 out of a possible 195.\r\n")) << game.Screen();
  game.Type("ab");
  EXPECT_EQ(game.ReadScreenThrough("ab"), "ab");
  game.Type("\x1b");
  EXPECT_EQ(game.ReadScreenThrough("\b \b\b \b"), "\b \b\b \b");
  game.Type("\r");
  EXPECT_TRUE(ExitedWith(game.NextChange(), 0));
}

// On a pipe there is no terminal to set: a cleared screen is a form feed,
// and a pipe that nobody reads is a failed write the game reports.
TEST(GameOnPipes, ClosedStandardOutputIsAWriteFailure) {
  TinyWorld world;
  int output[2], errors[2];
  ASSERT_EQ(pipe(output), 0);
  ASSERT_EQ(pipe(errors), 0);
  close(output[0]);
  const pid_t pid = fork();
  if (pid == 0) {
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    close(errors[0]);
    if (chdir(world.Directory().c_str()) != 0) _exit(126);
    _exit(RunTheGame());
  }
  close(output[1]);
  close(errors[1]);
  std::string report;
  char chunk[256];
  for (ssize_t got; (got = read(errors[0], chunk, sizeof chunk)) > 0;) {
    report.append(chunk, static_cast<std::size_t>(got));
  }
  close(errors[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 101) << "status " << status;
  EXPECT_TRUE(IsRunErrorReport(report, 101));
}

}  // namespace
}  // namespace shardkeep
