#include "platform/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace shardkeep {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

std::string ResolveFileName(const std::string& wanted) {
  DIR* directory = opendir(".");
  if (directory == nullptr) return wanted;
  std::string found;
  while (dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name == wanted) {
      found = name;
      break;
    }
    // The order of a directory listing may change when an entry is replaced,
    // so of several other spellings the least one counts: every lookup picks
    // the same entry.
    if (SameIgnoringCase(name, wanted) && (found.empty() || name < found)) found = name;
  }
  closedir(directory);
  return found.empty() ? wanted : found;
}

bool FileExists(const std::string& wanted) {
  struct stat info {};
  return stat(ResolveFileName(wanted).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace shardkeep
