#include "data/temporary_save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "state/run_error.h"

namespace shardkeep {

namespace {

constexpr FailSite kCreateSite{kDataSegment, 0x0301};
constexpr FailSite kWriteSite{kDataSegment, 0x0302};
constexpr FailSite kSyncSite{kDataSegment, 0x0303};
constexpr FailSite kCloseSite{kDataSegment, 0x0304};
constexpr FailSite kRenameSite{kDataSegment, 0x0305};
constexpr FailSite kFolderSyncSite{kDataSegment, 0x0306};

// Names tried before the save gives up: only files planted under this
// game's own names can use them up.
constexpr int kNameTries = 100;

void SyncFolder() {
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) RaiseRunError(kWriteFailure, kFolderSyncSite);
  // A file system that cannot sync a folder (EINVAL) keeps its entries its own way.
  const bool synced = fsync(folder) == 0 || errno == EINVAL;
  close(folder);
  if (!synced) RaiseRunError(kWriteFailure, kFolderSyncSite);
}

}  // namespace

TemporarySaveFile::TemporarySaveFile(std::string slot_file) : slot_file_(std::move(slot_file)) {
  for (int attempt = 0; attempt < kNameTries && descriptor_ < 0; ++attempt) {
    name_ = slot_file_ + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    descriptor_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ < 0 && errno != EEXIST) break;
  }
  if (descriptor_ < 0) {
    renamed_ = true;  // nothing of ours to remove
    RaiseRunError(kWriteFailure, kCreateSite);
  }
}

TemporarySaveFile::~TemporarySaveFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!renamed_) unlink(name_.c_str());
}

void TemporarySaveFile::WriteLine(std::string line) {
  line += "\r\n";
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t written = write(descriptor_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) RaiseRunError(kWriteFailure, kWriteSite);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TemporarySaveFile::RenameOverSlot() {
  if (fsync(descriptor_) != 0) RaiseRunError(kWriteFailure, kSyncSite);
  const int closing = descriptor_;
  descriptor_ = -1;
  if (close(closing) != 0) RaiseRunError(kWriteFailure, kCloseSite);
  if (rename(name_.c_str(), slot_file_.c_str()) != 0) RaiseRunError(kWriteFailure, kRenameSite);
  renamed_ = true;
  SyncFolder();
}

}  // namespace shardkeep
