// Writing a save beside the slot's file: links and other files planted under
// the temporary names are passed by; the save is on the disk, folder entry
// included, before it counts as complete; a save stopped at any step by a
// kill, a signal, a power cut or an I/O error leaves the old save or the new
// one and nothing that lasts; what dead saves left goes; the replaced save's
// permission bits stay, and a read-only save is not replaced.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/position_file.h"
#include "data_files_support.h"
#include "support/in_process.h"

// The test program is linked with the calls that put a save on the disk
// wrapped (see CMakeLists.txt): while a test watches, each call a save makes
// is noted by what it does, and the one numbered `stop_at` is stopped by a
// signal (before it starts, or as it returns with its work done, as a signal
// that comes while the system carries it out) or fails with an I/O error
// instead.
extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_fsync(int descriptor);
int __real_linkat(int from_folder, const char* from, int to_folder, const char* to, int flags);
int __real_rename(const char* from, const char* to);
int __real_close(int descriptor);
}

namespace {

struct SaveWatch {
  std::vector<std::string> calls;
  std::size_t stop_at = SIZE_MAX;
  int stop_signal = 0;  // sent before the call, or else:
  bool signal_as_it_returns = false;
  bool fail = false;    // the call fails with EIO
  bool returning_stopped = false;  // the call under way is the stopped one
  bool without_unnamed_files = false;  // a file system without O_TMPFILE
};
SaveWatch* watch = nullptr;

bool IsFolder(int descriptor) {
  struct stat info {};
  return fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
}

// Notes the call; true when it is to fail.
bool FailsAt(const char* call) {
  if (watch == nullptr) return false;
  watch->calls.push_back(call);
  if (watch->calls.size() - 1 != watch->stop_at) return false;
  if (watch->signal_as_it_returns) {
    watch->returning_stopped = true;
    return false;
  }
  if (watch->stop_signal != 0) raise(watch->stop_signal);
  errno = EIO;
  return watch->fail;
}

// The result of the real call, the signal sent first when it is the stopped
// one and the signal comes as it returns.
template <typename Result>
Result Returned(Result result) {
  if (watch != nullptr && watch->returning_stopped) {
    watch->returning_stopped = false;
    const int saved_errno = errno;
    raise(watch->stop_signal);
    errno = saved_errno;
  }
  return result;
}

}  // namespace

extern "C" int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
  if ((flags & O_CREAT) != 0 || unnamed) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (watch != nullptr && unnamed && watch->without_unnamed_files) {
    errno = EOPNOTSUPP;
    return -1;
  }
  const char* call = unnamed ? "create unnamed" : (flags & O_CREAT) ? "create named" : "open folder";
  if ((unnamed || (flags & (O_CREAT | O_DIRECTORY)) != 0) && FailsAt(call)) return -1;
  return Returned(__real_open(path, flags, mode));
}

extern "C" ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
  return FailsAt("write") ? -1 : Returned(__real_write(descriptor, bytes, count));
}

extern "C" int __wrap_fsync(int descriptor) {
  return FailsAt(IsFolder(descriptor) ? "sync folder" : "sync file") ? -1 : Returned(__real_fsync(descriptor));
}

extern "C" int __wrap_linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) {
  return FailsAt("link") ? -1 : Returned(__real_linkat(from_folder, from, to_folder, to, flags));
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  return FailsAt("rename") ? -1 : Returned(__real_rename(from, to));
}

// A close that fails has still closed the descriptor.
extern "C" int __wrap_close(int descriptor) {
  const bool fails = !IsFolder(descriptor) && FailsAt("close");
  const int closed = Returned(__real_close(descriptor));
  if (!fails) return closed;
  errno = EIO;
  return -1;
}

namespace shardkeep::testing {
namespace {

std::set<std::string> Entries() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The comment line of a save file.
std::string CommentIn(const std::string& name) {
  const std::string bytes = TempDir::Read(name);
  const std::size_t start = bytes.rfind("\r\n", bytes.size() - 3);
  return bytes.substr(start + 2, bytes.size() - start - 4);
}

// The comment that the next game's RESTORE of `slot` shows.
std::string RestoredComment(char slot) {
  GameState restored;
  LoadPosition(SlotFileName(slot), restored);
  return restored.PositionComment.str();
}

// The calls of a whole save into slot 1, the file system with or without
// unnamed files.
std::vector<std::string> CallsOfASave(bool unnamed_files) {
  TempDir scratch;
  InProcessGame game;
  SaveWatch seen;
  seen.without_unnamed_files = !unnamed_files;
  watch = &seen;
  WritePosition('1', "new");
  watch = nullptr;
  return seen.calls;
}

std::size_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] == call) return i;
  }
  ADD_FAILURE() << "no " << call;
  return calls.size();
}

// The site of the run-time error when call `call` fails.
std::uint16_t SiteOf(const std::string& call) {
  if (call == "write") return 0x0302;
  if (call == "sync file") return 0x0303;
  if (call == "close") return 0x0304;
  if (call == "rename") return 0x0305;
  if (call == "open folder" || call == "sync folder") return 0x0306;
  return 0x0301;  // creating the file or giving it its name
}

constexpr const char* kOldSave = "savegam1.DAT";

// A fresh game in a room, so that its save loads back.
struct GameInARoom : InProcessGame {
  GameInARoom() { Game.CurrentRoom = 1; }
};

// The saves the crash tests expect: slot 1 holding the old one, and the
// bytes of the new one.
struct TwoSaves {
  std::string old_bytes;
  std::string new_bytes;
  TwoSaves() {
    TempDir scratch;
    GameInARoom game;
    WritePosition('1', "old");
    old_bytes = TempDir::Read(kOldSave);
    WritePosition('1', "new");
    new_bytes = TempDir::Read(kOldSave);
  }
};

TEST(SaveWriting, FileAndFolderReachTheDiskAroundTheRename) {
  for (const bool unnamed_files : {true, false}) {
    SCOPED_TRACE(unnamed_files ? "unnamed file" : "named file");
    std::vector<std::string> steps;
    for (const std::string& call : CallsOfASave(unnamed_files)) {
      if (call != "write") steps.push_back(call);
    }
    const std::vector<std::string> expected =
        unnamed_files ? std::vector<std::string>{"create unnamed", "sync file", "link", "rename", "close",
                                                 "open folder", "sync folder"}
                      : std::vector<std::string>{"create named", "sync file", "rename", "close", "open folder",
                                                 "sync folder"};
    EXPECT_EQ(steps, expected);
  }
}

// After a power cut, a folder entry changed since the folder's last sync may
// or may not be on the disk (in the order made), and a file's bytes are
// there only up to its last sync. Of every such disk, the slot must hold the
// old save or the whole new one; once the save has returned, only the new.
TEST(SaveWriting, PowerCutAtEveryStepLeavesTheOldSaveOrTheNew) {
  for (const bool unnamed_files : {true, false}) {
    SCOPED_TRACE(unnamed_files ? "unnamed file" : "named file");
    const std::vector<std::string> calls = CallsOfASave(unnamed_files);
    for (std::size_t cut = 0; cut <= calls.size(); ++cut) {
      SCOPED_TRACE("cut before call " + std::to_string(cut));
      std::vector<std::string> unsynced_entries;
      bool bytes_synced = false;
      for (std::size_t i = 0; i < cut; ++i) {
        if (calls[i] == "write") bytes_synced = false;
        if (calls[i] == "sync file") bytes_synced = true;
        if (calls[i] == "create named" || calls[i] == "link" || calls[i] == "rename") {
          unsynced_entries.push_back(calls[i]);
        }
        if (calls[i] == "sync folder") unsynced_entries.clear();
      }
      const bool renamed = std::find(calls.begin(), calls.begin() + static_cast<long>(cut), "rename") !=
                           calls.begin() + static_cast<long>(cut);
      const bool rename_unsynced =
          std::find(unsynced_entries.begin(), unsynced_entries.end(), "rename") != unsynced_entries.end();
      if (renamed) {
        EXPECT_TRUE(bytes_synced) << "the slot could hold a torn save";
      }
      if (cut == calls.size()) {
        EXPECT_FALSE(rename_unsynced) << "a completed save could be lost";
      }
    }
  }
}

// A kill (SIGKILL) at any step, before it or as it returns, leaves the old
// save before the rename is done and the new one after it, and at most the
// file of the killed save, which the next SAVE removes
// (FilesOfDeadSavesAreRemovedByTheNextSave); a hang-up, Ctrl+C or a kill by
// SIGTERM removes that file before the game ends.
struct Stop {
  bool unnamed_files;
  int signal_number;
  bool as_it_returns;
};

void PrintTo(const Stop& stop, std::ostream* out) {
  *out << (stop.unnamed_files ? "unnamed file, " : "named file, ") << strsignal(stop.signal_number)
       << (stop.as_it_returns ? " as each step returns" : " before each step");
}

class SaveStoppedAtEveryStep : public ::testing::TestWithParam<Stop> {};

TEST_P(SaveStoppedAtEveryStep, LeavesTheOldSaveOrTheNewAndNothingThatLasts) {
  const auto [unnamed_files, signal_number, as_it_returns] = GetParam();
  const TwoSaves saves;
  const std::vector<std::string> calls = CallsOfASave(unnamed_files);
  const std::size_t rename = IndexOf(calls, "rename");
  for (std::size_t step = 0; step < calls.size(); ++step) {
    SCOPED_TRACE("stopped at call " + std::to_string(step) + ", " + calls[step]);
    TempDir scratch;
    GameInARoom game;
    TempDir::Write(kOldSave, saves.old_bytes);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveWatch stopped;
      stopped.without_unnamed_files = !unnamed_files;
      stopped.stop_at = step;
      stopped.stop_signal = signal_number;
      stopped.signal_as_it_returns = as_it_returns;
      watch = &stopped;
      WritePosition('1', "new");
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << "status " << status;

    const bool saved = step > rename || (step == rename && as_it_returns);
    EXPECT_EQ(TempDir::Read(kOldSave), saved ? saves.new_bytes : saves.old_bytes);
    EXPECT_EQ(RestoredComment('1'), saved ? "NEW" : "OLD");
    if (signal_number != SIGKILL) {
      EXPECT_EQ(Entries(), std::set<std::string>{kOldSave}) << "left by a save that a handler could end";
    }
    RemoveLeftoverSaves();  // as the next SAVE starts
    EXPECT_EQ(Entries(), std::set<std::string>{kOldSave});
  }
}

std::vector<Stop> Stops() {
  std::vector<Stop> stops;
  for (const bool unnamed_files : {true, false}) {
    for (const int signal_number : {SIGKILL, SIGTERM, SIGINT, SIGHUP}) {
      for (const bool as_it_returns : {false, true}) stops.push_back({unnamed_files, signal_number, as_it_returns});
    }
  }
  return stops;
}

INSTANTIATE_TEST_SUITE_P(SaveWriting, SaveStoppedAtEveryStep, ::testing::ValuesIn(Stops()));

// An I/O error at any step ends the run with error 101 at that step's site,
// leaves no file behind, and keeps the old save unless the rename was done.
TEST(SaveWriting, IoErrorAtEveryStepIsReportedAndKeepsTheOldSave) {
  const TwoSaves saves;
  for (const bool unnamed_files : {true, false}) {
    const std::vector<std::string> calls = CallsOfASave(unnamed_files);
    const std::size_t rename = IndexOf(calls, "rename");
    for (std::size_t step = 0; step < calls.size(); ++step) {
      SCOPED_TRACE(std::string(unnamed_files ? "unnamed file, " : "named file, ") + "call " +
                   std::to_string(step) + ", " + calls[step]);
      TempDir scratch;
      GameInARoom game;
      TempDir::Write(kOldSave, saves.old_bytes);
      SaveWatch failing;
      failing.without_unnamed_files = !unnamed_files;
      failing.stop_at = step;
      failing.fail = true;
      watch = &failing;
      const auto error = RunErrorOf([] { WritePosition('1', "new"); });
      watch = nullptr;
      EXPECT_TRUE(IsRunError(error, kWriteFailure, SiteOf(calls[step])));
      const bool saved = step > rename;
      EXPECT_EQ(TempDir::Read(kOldSave), saved ? saves.new_bytes : saves.old_bytes);
      EXPECT_EQ(Entries(), std::set<std::string>{kOldSave});
    }
  }
}

// Files of saves killed in earlier games: one of a process that is gone, and
// a hundred of this very process number, as a game that is always the first
// process of its container leaves them. They no longer stand in the way.
TEST(SaveWriting, FilesOfDeadSavesAreRemovedByTheNextSave) {
  for (const bool unnamed_files : {true, false}) {
    SCOPED_TRACE(unnamed_files ? "unnamed file" : "named file");
    TempDir scratch;
    InProcessGame game;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string of_gone = "SAVEGAM3.DAT." + std::to_string(gone) + "-0.tmp";
    TempDir::Write(of_gone, "HALF");
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
      TempDir::Write(TemporarySaveName("savegam1.DAT", attempt), "HALF");
    }
    // Not a save's file: a name of another form, a live process's save, a folder.
    const std::string of_live = "savegam1.DAT." + std::to_string(getppid()) + "-0.tmp";
    for (const std::string& name : {std::string("savegam1.DAT.tmp"), std::string("savegam1.DAT.x-0.tmp"), of_live}) {
      TempDir::Write(name, "KEEP");
    }
    mkdir(TemporarySaveName("savegam4.DAT", 0).c_str(), 0755);

    SaveWatch seen;
    seen.without_unnamed_files = !unnamed_files;
    watch = &seen;
    WritePosition('1', "new");
    watch = nullptr;
    EXPECT_EQ(CommentIn("savegam1.DAT"), "NEW");
    EXPECT_EQ(Entries(), (std::set<std::string>{"savegam1.DAT", "savegam1.DAT.tmp", "savegam1.DAT.x-0.tmp", of_live,
                                                TemporarySaveName("savegam4.DAT", 0)}));
  }
}

// A link under the name an earlier version used, and under names this one
// tries, would send the save over the file it points to.
TEST(SaveWriting, LinksUnderTheTemporaryNamesArePassedBy) {
  for (const bool unnamed_files : {true, false}) {
    SCOPED_TRACE(unnamed_files ? "unnamed file" : "named file");
    TempDir scratch;
    InProcessGame game;
    TempDir::Write("precious", "PRECIOUS");
    TempDir::Write("savegam2.DAT", "EARLIER");
    std::vector<std::string> links = {"savegam2.DAT.tmp"};
    for (int attempt = 0; attempt + 1 < kTemporaryNameTries; ++attempt) {
      links.push_back(TemporarySaveName("savegam2.DAT", attempt));
    }
    for (const std::string& link : links) ASSERT_EQ(symlink("precious", link.c_str()), 0);

    SaveWatch seen;
    seen.without_unnamed_files = !unnamed_files;
    watch = &seen;
    WritePosition('2', "saved");
    watch = nullptr;
    EXPECT_EQ(TempDir::Read("precious"), "PRECIOUS");
    EXPECT_FALSE(std::filesystem::is_symlink("savegam2.DAT"));
    EXPECT_EQ(CommentIn("savegam2.DAT"), "SAVED");
    for (const std::string& link : links) EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
  }
}

// A private save stays private, a shared one shared; a new one gets the
// usual bits (the creation mask applied).
TEST(SaveWriting, SaveKeepsThePermissionBitsOfTheFileItReplaces) {
  for (const mode_t bits : {0600, 0640, 0644, 0660, 0666, 0200, 0700}) {
    SCOPED_TRACE(bits);
    TempDir scratch;
    InProcessGame game;
    TempDir::Write("savegam1.DAT", "EARLIER");
    ASSERT_EQ(chmod("savegam1.DAT", bits), 0);
    WritePosition('1', "new");
    struct stat info {};
    ASSERT_EQ(stat("savegam1.DAT", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, bits);
  }
  TempDir scratch;
  InProcessGame game;
  const mode_t mask = umask(027);
  WritePosition('1', "new");
  umask(mask);
  struct stat info {};
  ASSERT_EQ(stat("savegam1.DAT", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A read-only save (no write permission for anyone: a DOS disk's read-only
// mark) cannot be written over: error 101, and it stays as it was.
TEST(SaveWriting, ReadOnlySaveIsNotReplaced) {
  for (const mode_t bits : {0444, 0400, 0500, 0000}) {
    SCOPED_TRACE(bits);
    TempDir scratch;
    InProcessGame game;
    TempDir::Write("Savegam1.dat", "EARLIER");
    ASSERT_EQ(chmod("Savegam1.dat", bits), 0);
    EXPECT_TRUE(IsRunError(RunErrorOf([] { WritePosition('1', "new"); }), kWriteFailure, 0x0301));
    EXPECT_EQ(TempDir::Read("Savegam1.dat"), "EARLIER");
    EXPECT_EQ(Entries(), std::set<std::string>{"Savegam1.dat"});
  }
}

}  // namespace
}  // namespace shardkeep::testing
