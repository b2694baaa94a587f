// A file that must not outlive the program when a signal ends it part-way
// through writing it: a hang-up (SIGHUP), Ctrl+C (SIGINT), a kill (SIGTERM)
// or a file size limit (SIGXFSZ) removes it first, and then acts as it would
// have without this (the terminal's settings back, the program ended by the
// signal). A signal ignored meanwhile stays ignored.
#pragma once

#include <string>

#include "platform/signals_held_back.h"

namespace shardkeep {

class RemovalOnSignal {
 public:
  // Watches the signals; no file is named yet. One at a time.
  RemovalOnSignal();
  // Gives the signals their earlier actions back.
  ~RemovalOnSignal();
  RemovalOnSignal(const RemovalOnSignal&) = delete;
  RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;

  // The file to remove from now on (a name too long to keep is not removed).
  void Watch(const std::string& name);
  // No file to remove any more: it has gone or it is complete.
  void Forget();

  // Holds the watched signals back while it lives, so that none comes
  // between a file's getting its name and the name's being watched: one
  // that comes meanwhile acts once the name is watched.
  class SignalsHeld : SignalsHeldBack {
   public:
    SignalsHeld();
  };
};

}  // namespace shardkeep
