// The game on pipes reads its input in blocks: lines that arrive in small
// pieces, cut anywhere, give the very screen of the whole-game script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace shardkeep {
namespace {

using testing::TempDir;

const std::filesystem::path kSource = SHARDKEEP_SOURCE_DIR;

// The typed lines of a script: all but its first lines, those starting with "#".
std::string TypedLines(const std::filesystem::path& script) {
  std::string all = TempDir::Read(script.string());
  std::size_t start = 0;
  while (start < all.size() && all[start] == '#') start = all.find('\n', start) + 1;
  return all.substr(start);
}

TEST(GameOnPipes, InputArrivingInSmallPiecesGivesTheScriptsScreen) {
  TempDir dir;
  for (const char* name : {"INITFILE.DAT", "STARTUP.DAT", "PASSAGES.DAT"}) {
    std::filesystem::copy_file(kSource / "data" / name, name);
  }
  const std::filesystem::path script = kSource / "tests/world/scripts/win_with_king_and_orb";
  const std::string typed = TypedLines(script.string() + ".in");
  int input[2], output[2];
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(pipe(output), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    close(input[1]);
    close(output[0]);
    execl(SHARDKEEP_BINARY, "shardkeep", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  // Pieces of 7 bytes with a pause after each, so most reads take one piece
  // and lines are cut at every place; the screen (far larger than a pipe
  // holds) is read once all is typed. The game ends at its last answer and
  // may leave the last Enter unread: a write then fails, and that is all.
  const auto old_handler = signal(SIGPIPE, SIG_IGN);
  for (std::size_t at = 0; at < typed.size(); at += 7) {
    const std::string piece = typed.substr(at, 7);
    if (write(input[1], piece.data(), piece.size()) != static_cast<ssize_t>(piece.size())) break;
    usleep(300);
  }
  close(input[1]);
  signal(SIGPIPE, old_handler);
  std::string screen;
  char chunk[4096];
  for (ssize_t got; (got = read(output[0], chunk, sizeof chunk)) > 0;) screen.append(chunk, static_cast<std::size_t>(got));
  close(output[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(screen, TempDir::Read(script.string() + ".out"));
}

}  // namespace
}  // namespace shardkeep
