/*
 * Loads INITFILE.DAT in one fixed pass: each maze row and each verb word on a line of its own,
 * then, for each room, its title up to a "-" followed by one exit per direction.
 */
#include "data/init_file.h"

#include "data/exits.h"
#include "data/text_file_reader.h"
#include "state/game_state.h"

namespace shardkeep {

namespace {

constexpr OpenSites kOpenSites{{kDataSegment, 0x0101}, {kDataSegment, 0x0102}};
constexpr FailSite kRoomTextCutShort{kDataSegment, 0x0103};
constexpr FailSite kExitNumber{kDataSegment, 0x0104};
constexpr FailSite kExitOutOfRange{kDataSegment, 0x0105};

}  // namespace

void ReadInitFile() {
  TextFileReader file("INITFILE.DAT", kOpenSites);
  for (int row = 1; row <= kMazeRowCount; ++row) {
    Game.MazeRows[row] = file.ReadTextLine();
    // ReadTextLine stops at the line end or after 255 bytes, so this drops that line end and
    // anything left of a longer line.
    file.SkipLine();
  }
  for (int verb = 1; verb <= kVerbCount; ++verb) {
    Game.Verbs[verb] = file.ReadTextLine();
    file.SkipLine();
  }
  for (int room = 1; room <= kRoomCount; ++room) {
    Game.Rooms[room].Title = file.ReadTextUpTo('-', kRoomTextCutShort);
    for (int direction = 1; direction <= kDirectionCount; ++direction) {
      Game.Rooms[room].Exits[direction] = ReadExit(file, kExitNumber, kExitOutOfRange);
    }
    file.SkipLine();
  }
}

}  // namespace shardkeep
