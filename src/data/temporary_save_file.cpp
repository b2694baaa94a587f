#include "data/temporary_save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

#include "data/save_leftovers.h"
#include "platform/run_error.h"

namespace shardkeep {

namespace {

constexpr std::uint16_t kCreateSite = 0x0301;
constexpr std::uint16_t kWriteSite = 0x0302;
constexpr std::uint16_t kSyncSite = 0x0303;
constexpr std::uint16_t kCloseSite = 0x0304;
constexpr std::uint16_t kRenameSite = 0x0305;
constexpr std::uint16_t kFolderSyncSite = 0x0306;

constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// The permission bits of the regular file a save replaces, if there is one.
// A file without any write permission is read-only, as a DOS disk's
// read-only mark shows on Linux, even to the administrator; so is one this
// game may not write.
std::optional<mode_t> ReplacedFileBits(const std::string& slot_file) {
  struct stat info {};
  if (lstat(slot_file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if ((info.st_mode & kWriteBits) == 0 || faccessat(AT_FDCWD, slot_file.c_str(), W_OK, AT_EACCESS) != 0) {
    RaiseRunError(kWriteFailure, {kDataSegment, kCreateSite});
  }
  return info.st_mode & kPermissionBits;
}

void SyncFolder() {
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) RaiseRunError(kWriteFailure, {kDataSegment, kFolderSyncSite});
  // A file system that cannot sync a folder (EINVAL) keeps its entries its own way.
  const bool synced = fsync(folder) == 0 || errno == EINVAL;
  close(folder);
  if (!synced) RaiseRunError(kWriteFailure, {kDataSegment, kFolderSyncSite});
}

}  // namespace

TemporarySaveFile::TemporarySaveFile(std::string slot_file) : slot_file_(std::move(slot_file)) {
  const std::optional<mode_t> kept_bits = ReplacedFileBits(slot_file_);
  RemoveLeftoverSaves();
  if (!CreateUnnamed()) CreateNamed();
  // The lock only tells other games that the file is in use; where the file
  // system has no locks, they leave every such file alone.
  flock(descriptor_, LOCK_EX | LOCK_NB);
  if (kept_bits) KeepPermissions(*kept_bits);
}

TemporarySaveFile::~TemporarySaveFile() { Discard(); }

// A file in the folder without a name (O_TMPFILE), reached through /proc to
// be linked under one. False when the file system or the system has no such
// files, or no /proc to reach them by.
bool TemporarySaveFile::CreateUnnamed() {
#ifdef O_TMPFILE
  descriptor_ = open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (descriptor_ < 0) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
    Fail(kCreateSite);
  }
  unnamed_path_ = "/proc/self/fd/" + std::to_string(descriptor_);
  if (access(unnamed_path_.c_str(), F_OK) == 0) return true;
  close(descriptor_);
  descriptor_ = -1;
#endif
  return false;
}

void TemporarySaveFile::CreateNamed() {
  for (int attempt = 0; attempt < kTemporaryNameTries && descriptor_ < 0; ++attempt) {
    const std::string name = TemporarySaveName(slot_file_, attempt);
    const RemovalOnSignal::SignalsHeld held;
    descriptor_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ >= 0) {
      name_ = name;
      removal_.Watch(name_);
    } else if (errno != EEXIST) {
      break;
    }
  }
  if (descriptor_ < 0) Fail(kCreateSite);
}

// Only when they differ: a file system that gives every file the same bits
// (a DOS disk) may refuse to change them.
void TemporarySaveFile::KeepPermissions(mode_t bits) {
  struct stat info {};
  if (fstat(descriptor_, &info) != 0) Fail(kCreateSite);
  if ((info.st_mode & kPermissionBits) != bits && fchmod(descriptor_, bits) != 0) Fail(kCreateSite);
}

void TemporarySaveFile::WriteLine(std::string line) {
  line += "\r\n";
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t written = write(descriptor_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail(kWriteSite);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Linked under the first free name: a name that is there already, a link
// included, is passed by.
void TemporarySaveFile::GiveName() {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    const std::string name = TemporarySaveName(slot_file_, attempt);
    const RemovalOnSignal::SignalsHeld held;
    if (linkat(AT_FDCWD, unnamed_path_.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_ = name;
      removal_.Watch(name_);
      return;
    }
    if (errno != EEXIST) break;
  }
  Fail(kCreateSite);
}

// The file is closed only once renamed: until then its lock keeps other
// games from taking it for a leftover.
void TemporarySaveFile::RenameOverSlot() {
  if (fsync(descriptor_) != 0) Fail(kSyncSite);
  if (name_.empty()) GiveName();
  if (rename(name_.c_str(), slot_file_.c_str()) != 0) Fail(kRenameSite);
  renamed_ = true;
  removal_.Forget();
  const int closing = descriptor_;
  descriptor_ = -1;
  if (close(closing) != 0) Fail(kCloseSite);
  SyncFolder();
}

// Removed while still locked, so that no other game finds it unlocked first,
// and forgotten only once removed, so that a signal in between removes it.
void TemporarySaveFile::Discard() {
  if (!renamed_ && !name_.empty()) unlink(name_.c_str());
  removal_.Forget();
  name_.clear();
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
}

void TemporarySaveFile::Fail(std::uint16_t site) {
  Discard();
  RaiseRunError(kWriteFailure, {kDataSegment, site});
}

}  // namespace shardkeep
