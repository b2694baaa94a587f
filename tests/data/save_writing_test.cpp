// Writing a save beside the slot's file: links and other files planted under
// the temporary names are passed by, and the save is on the disk, folder
// entry included, before it counts as complete.
#include "data/position_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_files_support.h"
#include "support/in_process.h"

// The test program is linked with fsync and rename wrapped (see
// CMakeLists.txt), so that a test can see the order of the calls a save makes.
extern "C" int __real_fsync(int descriptor);
extern "C" int __real_rename(const char* from, const char* to);

namespace {
std::vector<std::string>* recorded_calls = nullptr;
}

extern "C" int __wrap_fsync(int descriptor) {
  if (recorded_calls != nullptr) {
    struct stat info {};
    fstat(descriptor, &info);
    recorded_calls->push_back(S_ISDIR(info.st_mode) ? "sync folder" : "sync file");
  }
  return __real_fsync(descriptor);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  if (recorded_calls != nullptr) recorded_calls->push_back(std::string("rename to ") + to);
  return __real_rename(from, to);
}

namespace shardkeep::testing {
namespace {

// The comment line of a save file.
std::string CommentIn(const std::string& name) {
  const std::string bytes = TempDir::Read(name);
  const std::size_t start = bytes.rfind("\r\n", bytes.size() - 3);
  return bytes.substr(start + 2, bytes.size() - start - 4);
}

TEST(SaveWriting, FileAndFolderReachTheDiskAroundTheRename) {
  TempDir scratch;
  InProcessGame game;
  std::vector<std::string> calls;
  recorded_calls = &calls;
  WritePosition('1', "saved");
  recorded_calls = nullptr;
  EXPECT_EQ(calls, (std::vector<std::string>{"sync file", "rename to savegam1.DAT", "sync folder"}));
  EXPECT_EQ(CommentIn("savegam1.DAT"), "SAVED");
}

// A link under the name an earlier version used, and under names this one
// tries, would send the save over the file it points to.
TEST(SaveWriting, LinksUnderTheTemporaryNamesArePassedBy) {
  TempDir scratch;
  InProcessGame game;
  TempDir::Write("precious", "PRECIOUS");
  TempDir::Write("savegam2.DAT", "EARLIER");
  std::vector<std::string> links = {"savegam2.DAT.tmp"};
  for (int attempt = 0; attempt + 1 < kTemporaryNameTries; ++attempt) {
    links.push_back(TemporaryName("savegam2.DAT", attempt));
  }
  for (const std::string& link : links) ASSERT_EQ(symlink("precious", link.c_str()), 0);

  WritePosition('2', "saved");
  EXPECT_EQ(TempDir::Read("precious"), "PRECIOUS");
  EXPECT_FALSE(std::filesystem::is_symlink("savegam2.DAT"));
  EXPECT_EQ(CommentIn("savegam2.DAT"), "SAVED");
  for (const std::string& link : links) EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
}

}  // namespace
}  // namespace shardkeep::testing
