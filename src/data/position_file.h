// Positions: STARTUP.DAT and the save slots savegam1.DAT to savegam9.DAT.
#pragma once

#include <string>

#include "state/game_state.h"
#include "state/text.h"

namespace shardkeep {

// The file of save slot `slot` ('1' to '9'): "savegam", the digit and
// ".DAT". SAVE, RESTORE's check and the loader all look for this one name, so
// that on a file system that tells case apart they still reach one file.
std::string SlotFileName(char slot);

// Loads the position in the file `file_name` (STARTUP.DAT or a slot's file)
// into `game`: the objects, the exits the puzzles change, the event flags,
// the counters, the reals and the saved comment (PositionComment).
void LoadPosition(const std::string& file_name, GameState& game);

// Writes the present position to slot `slot` ('1' to '9') with the comment
// in capitals. The earlier file of the slot survives a failed write.
void WritePosition(char slot, const Text& comment);

}  // namespace shardkeep
