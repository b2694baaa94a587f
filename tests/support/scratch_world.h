// What the rule and the verb tests stand on: a fresh folder whose passage
// file shows every passage it names as the single line "<NAME>", and objects
// put where a test needs them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "state/game_state.h"
#include "support/temp_dir.h"

namespace shardkeep::testing {

// Runs the test inside a fresh folder that holds PASSAGES.DAT with the
// passages named.
class PassageFolder {
 public:
  explicit PassageFolder(std::initializer_list<const char*> names) {
    std::string file;
    for (const char* name : names) file += std::string("*") + name + "\r\n<" + name + ">\r\n";
    TempDir::Write("PASSAGES.DAT", file + "*END\r\n");
  }

 private:
  TempDir folder_;  // made first: the passage file goes into it
};

// What a passage of that file shows.
inline std::string Passage(const std::string& name) { return "  <" + name + ">\n"; }

// Puts an object somewhere with a weight; a carried one adds to the load as
// taking it would.
inline void Place(int object, int location, int weight = 1) {
  Game.Objects[object].Location = static_cast<std::int16_t>(location);
  Game.Objects[object].Weight = static_cast<std::int16_t>(weight);
  if (location == kCarried) Game.Load = static_cast<std::int16_t>(Game.Load + weight);
}
// ... and names it.
inline void Place(int object, const char* name, int location, int weight = 1) {
  Game.Objects[object].Name = name;
  Place(object, location, weight);
}

}  // namespace shardkeep::testing
