// A save is written to a file of its own beside the slot's file and renamed
// over it only when complete, so a save that fails part-way leaves the
// earlier save of the slot as it was.
#pragma once

#include <string>

namespace shardkeep {

class TemporarySaveFile {
 public:
  // Creates a new file beside `slot_file` under a name that no other file has
  // (the game's process number and a count), never one that is there already
  // and never through a link: two games saving at once each write their own,
  // and a link planted under such a name is passed by. Error 101 when no file
  // can be created.
  explicit TemporarySaveFile(std::string slot_file);

  // Until RenameOverSlot succeeds, leaving the scope removes the file, and so
  // does a file size limit that ends the program (SIGXFSZ) meanwhile.
  ~TemporarySaveFile();
  TemporarySaveFile(const TemporarySaveFile&) = delete;
  TemporarySaveFile& operator=(const TemporarySaveFile&) = delete;

  // Writes `line` and CR LF; error 101 when the write fails.
  void WriteLine(std::string line);

  // Puts the finished save in the slot's place: the file's bytes to the disk,
  // the rename over the slot's file, then the folder's entry to the disk, so
  // that a save reported complete survives a power cut. Error 101 when any
  // step fails.
  void RenameOverSlot();

 private:
  std::string slot_file_;
  std::string name_;
  int descriptor_ = -1;
  bool renamed_ = false;
};

}  // namespace shardkeep
