#include "platform/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace shardkeep {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

bool IsRegularFile(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// How strongly a spelling of the wanted name claims it: a regular file
// before anything else (a folder or a device of that name holds no game
// file), then the exact spelling, then the least other one in byte order.
// The order of a directory listing may change when an entry is replaced, so
// it must not decide: every lookup picks the same entry.
struct Claim {
  bool regular;
  bool exact;
  const std::string& name;
  bool Beats(const Claim& other) const {
    if (regular != other.regular) return regular;
    if (exact != other.exact) return exact;
    return name < other.name;
  }
};

}  // namespace

std::string ResolveFileName(const std::string& wanted) {
  std::string found;
  bool found_regular = false;
  ForEachNameHere([&](const std::string& name) {
    if (!SameIgnoringCase(name, wanted)) return;
    const bool regular = IsRegularFile(name);
    if (found.empty() || Claim{regular, name == wanted, name}.Beats({found_regular, found == wanted, found})) {
      found = name;
      found_regular = regular;
    }
  });
  return found.empty() ? wanted : found;
}

bool FileExists(const std::string& wanted) { return IsRegularFile(ResolveFileName(wanted)); }

void ForEachNameHere(const std::function<void(const std::string&)>& visit) {
  DIR* directory = opendir(".");
  if (directory == nullptr) return;
  while (const dirent* entry = readdir(directory)) visit(entry->d_name);
  closedir(directory);
}

bool StartsWithIgnoringCase(std::string_view name, std::string_view start) {
  return name.size() >= start.size() &&
         std::equal(start.begin(), start.end(), name.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace shardkeep
