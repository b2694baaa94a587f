// A save is written to a file of its own beside the slot's file and renamed
// over it only when complete, so a save that fails part-way leaves the
// earlier save of the slot as it was.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "platform/removal_on_signal.h"

namespace shardkeep {

class TemporarySaveFile {
 public:
  // Starts a save over `slot_file`. A read-only file there (no write
  // permission for anyone, or none for this game) is not replaced: error
  // 101, as writing over it would give. Files that saves ended by a kill or
  // a power cut left beside the slots go first (RemoveLeftoverSaves).
  //
  // Where the file system allows, the new file has no name until it is
  // complete, so that a kill part-way leaves nothing behind; elsewhere it
  // is created under a name that no other file has (the game's process
  // number and a count), never one that is there already and never through
  // a link: two games saving at once each write their own, and a link
  // planted under such a name is passed by. Either way the file is held
  // locked while it has a name (a named one from the call after its
  // creation: in between, only its live process number keeps other games
  // of this machine off it), so that no other game takes it for a leftover.
  // Error 101 when no file can be created.
  explicit TemporarySaveFile(std::string slot_file);

  // Until RenameOverSlot succeeds, leaving the scope removes the file, and so
  // does a signal that ends the program meanwhile (RemovalOnSignal).
  ~TemporarySaveFile();
  TemporarySaveFile(const TemporarySaveFile&) = delete;
  TemporarySaveFile& operator=(const TemporarySaveFile&) = delete;

  // Writes `line` and CR LF; error 101 when the write fails.
  void WriteLine(std::string line);

  // Puts the finished save in the slot's place: the file's bytes to the
  // disk, its name (when it has none yet), the rename over the slot's file,
  // then the folder's entry to the disk, so that a save reported complete
  // survives a power cut. The saved file has the permission bits of the
  // file it replaces. Error 101 when any step fails.
  void RenameOverSlot();

 private:
  bool CreateUnnamed();
  void CreateNamed();
  void KeepPermissions(mode_t bits);
  void GiveName();
  // Closes the file and removes it unless it is in the slot's place.
  void Discard();
  // Discards the file and ends the run with error 101 at `site`.
  [[noreturn]] void Fail(std::uint16_t site);

  std::string slot_file_;
  std::string name_;  // empty while the file has none
  std::string unnamed_path_;  // how the file without a name is reached to link it
  int descriptor_ = -1;
  bool renamed_ = false;
  RemovalOnSignal removal_;
};

}  // namespace shardkeep
