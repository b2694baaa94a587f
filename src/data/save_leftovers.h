// The names a save gives its file while it is written, and the removal of
// such files that a save ended by a kill or a power cut left behind.
#pragma once

#include <string>

namespace shardkeep {

// How many names a save tries for its file before it gives up: only files
// planted under this game's own names can use them all.
inline constexpr int kTemporaryNameTries = 100;

// The name that attempt `attempt` (from 0) of this process gives the file of
// a save beside `slot_file`: the slot's file name, a dot, the process
// number, "-", the attempt and ".tmp".
std::string TemporarySaveName(const std::string& slot_file, int attempt);

// Removes from the current directory every regular file named like the
// file of a save of any slot (any spelling) that no save is writing any
// more: its process is gone, or it is this very process (a game started
// afresh under the same number, as the first process of a container is,
// while this game is not saving), and no save holds it locked. Links, other
// kinds of entry and files that cannot be opened stay.
void RemoveLeftoverSaves();

}  // namespace shardkeep
