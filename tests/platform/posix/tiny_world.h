// A world just big enough to start a game, for the tests that run the game
// itself on a terminal.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace shardkeep::testing {

// A world just big enough to start a game: every room a plain lit room, the
// player in room 12, verb 33 is QUIT, verb 38 SAVE and verb 39 RESTORE.
class TinyWorld {
 public:
  static std::string VerbWord(int verb) {
    if (verb == 33) return "QUIT";
    if (verb == 38) return "SAVE";
    if (verb == 39) return "RESTORE";
    return "VERB" + std::to_string(verb);
  }

  TinyWorld() {  // the directory is the current one now
    std::string init;
    for (int row = 1; row <= 10; ++row) init += "ROW" + std::to_string(row) + "\r\n";
    for (int verb = 1; verb <= 39; ++verb) init += VerbWord(verb) + "\r\n";
    for (int room = 1; room <= 51; ++room) init += "ROOM " + std::to_string(room) + " MARK-0 0 0 0 0 0\r\n";
    TempDir::Write("INITFILE.DAT", init);
    std::string start;
    for (int object = 1; object <= 100; ++object) start += "THING" + std::to_string(object) + "-0 0\r\n";
    start += "0 0 0 0 0 0 0 0\r\n";
    for (int flag = 0; flag <= 14; ++flag) start += "0 ";
    start += "\r\n12 0 0 0 0 0 0 0 0 0 0\r\n0 10 10\r\nSTART\r\n";
    TempDir::Write("STARTUP.DAT", start);
    TempDir::Write("PASSAGES.DAT", "*INTRO\r\nINTRO MARK\r\n*END\r\n");
  }

  std::string Directory() const { return directory_.Path().string(); }
  void Remove(const std::string& name) { std::filesystem::remove(directory_.Path() / name); }

 private:
  TempDir directory_;
};

inline int RunTheGame() {
  execl(SHARDKEEP_BINARY, "shardkeep", static_cast<char*>(nullptr));
  return 127;
}

}  // namespace shardkeep::testing
