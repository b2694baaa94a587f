// The save and restore dialogs.
#pragma once

namespace shardkeep {

void SaveGame();     // verb 38
void RestoreGame();  // verb 39

}  // namespace shardkeep
