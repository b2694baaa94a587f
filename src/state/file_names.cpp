/*
 * Finds a file in the current directory, preferring an exact name match and otherwise the first
 * entry equal to it apart from letter case.
 */
#include "state/file_names.h"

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
  // An unreadable directory falls back to the name as given.
  if (directory == nullptr) return wanted;
  std::string found = wanted;
  bool exact = false;
  while (dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name == wanted) {
      exact = true;
      break;
    }
    // While found still equals wanted no case-insensitive match has been kept, so the first one in
    // directory order wins.
    if (found == wanted && SameIgnoringCase(name, wanted)) found = name;
  }
  closedir(directory);
  return exact ? wanted : found;
}

bool FileExists(const std::string& wanted) {
  struct stat info {};
  return stat(ResolveFileName(wanted).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace shardkeep
