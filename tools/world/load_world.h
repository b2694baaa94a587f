// Loads the world's data files from a directory with the game's own readers,
// for the tools that read the world (the checker and the map drawers).
#pragma once

#include <unistd.h>

#include <iostream>
#include <string>

#include "data/init_file.h"
#include "data/position_file.h"
#include "platform/run_error.h"

namespace shardkeep {

// Enters `directory` (when given) and reads INITFILE.DAT and STARTUP.DAT into
// Game. On failure, says why on standard error, prefixed by `tool`.
inline bool LoadWorld(const char* directory, const std::string& tool) {
  if (directory != nullptr && chdir(directory) != 0) {
    std::cerr << tool << ": cannot enter " << directory << "\n";
    return false;
  }
  try {
    ReadInitFile();
    LoadPosition("STARTUP.DAT", Game);
  } catch (const RunError& error) {
    std::cerr << tool << ": the game cannot load its files: " << FormatRunError(error) << "\n";
    return false;
  }
  return true;
}

}  // namespace shardkeep
