#include "data/save_leftovers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string_view>

#include "platform/file_names.h"

namespace shardkeep {

namespace {

// Takes the digits at the front of `rest`, at least one; -1 when there are none.
long TakeNumber(std::string_view& rest) {
  std::size_t digits = 0;
  long number = 0;
  while (digits < rest.size() && digits < 9 && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
    number = number * 10 + (rest[digits++] - '0');
  }
  rest.remove_prefix(digits);
  return digits > 0 ? number : -1;
}

// The process number in a name like "savegam3.DAT.1234-0.tmp", or -1 when
// the name is not one of a save's files.
long SavingProcess(std::string_view name) {
  constexpr std::string_view kSlot = "savegam";
  constexpr std::string_view kExtension = ".dat.";
  if (!StartsWithIgnoringCase(name, kSlot) || name.size() <= kSlot.size()) return -1;
  name.remove_prefix(kSlot.size());
  if (name[0] < '1' || name[0] > '9') return -1;
  name.remove_prefix(1);
  if (!StartsWithIgnoringCase(name, kExtension)) return -1;
  name.remove_prefix(kExtension.size());
  const long process = TakeNumber(name);
  if (process < 0 || name.empty() || name[0] != '-') return -1;
  name.remove_prefix(1);
  if (TakeNumber(name) < 0 || name != ".tmp") return -1;
  return process;
}

bool ProcessIsGone(long process) {
  return process == getpid() || (kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH);
}

// A save holds its file locked from the moment the file has a name until
// it is renamed, so a lock taken here means no save is writing it; the name
// must still lead to the file opened, or it is not that file that goes.
void RemoveIfAbandoned(const char* name) {
  const int file = open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return;
  struct stat opened {};
  struct stat named {};
  if (fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && flock(file, LOCK_EX | LOCK_NB) == 0 &&
      lstat(name, &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
    unlink(name);
  }
  close(file);
}

}  // namespace

std::string TemporarySaveName(const std::string& slot_file, int attempt) {
  return slot_file + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

void RemoveLeftoverSaves() {
  ForEachNameHere([](const std::string& name) {
    const long process = SavingProcess(name);
    if (process > 0 && ProcessIsGone(process)) RemoveIfAbandoned(name.c_str());
  });
}

}  // namespace shardkeep
