#include "data/temporary_save_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/run_error.h"
#include "platform/signal_chain.h"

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

// The file a save is being written to, removed if a file size limit ends
// the program part-way (SIGXFSZ): the signal handler reaches it here.
char file_being_written[4096];
struct sigaction action_before_save;
bool size_signal_watched = false;

void RemoveAndPassOn(int signal_number, siginfo_t* details, void* context) {
  const int saved_errno = errno;
  unlink(file_being_written);
  PassOnSignal(signal_number, details, context, action_before_save);
  errno = saved_errno;
}

// A limit ignored from the start makes the write fail instead (error 101),
// and the destructor removes the file.
void WatchSizeSignal(const std::string& name) {
  if (name.size() >= sizeof file_being_written) return;
  name.copy(file_being_written, name.size());
  file_being_written[name.size()] = '\0';
  if (sigaction(SIGXFSZ, nullptr, &action_before_save) != 0 || action_before_save.sa_handler == SIG_IGN) return;
  struct sigaction remove {};
  remove.sa_sigaction = RemoveAndPassOn;
  sigemptyset(&remove.sa_mask);
  remove.sa_flags = SA_SIGINFO;
  size_signal_watched = sigaction(SIGXFSZ, &remove, nullptr) == 0;
}

void StopWatchingSizeSignal() {
  if (size_signal_watched) sigaction(SIGXFSZ, &action_before_save, nullptr);
  size_signal_watched = false;
}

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
  WatchSizeSignal(name_);
}

TemporarySaveFile::~TemporarySaveFile() {
  StopWatchingSizeSignal();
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
  StopWatchingSizeSignal();
  SyncFolder();
}

}  // namespace shardkeep
