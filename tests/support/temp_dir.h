// Runs a test inside a fresh temporary directory, since the game reads and
// writes its files in the current directory.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace shardkeep::testing {

class TempDir {
 public:
  // Saves the working directory first so the destructor can return to it. mkdtemp replaces the
  // trailing XXXXXX with a unique name and creates the folder. If that fails, the test run aborts
  // rather than working in the current directory.
  TempDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shardkeep-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  // Leaves the folder before deleting it. Removal errors go into a discarded error code instead of
  // being thrown from the destructor.
  ~TempDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace shardkeep::testing
