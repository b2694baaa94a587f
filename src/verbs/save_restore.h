// The save and restore dialogs.
#pragma once

namespace shardkeep {

void SaveGame();
void RestoreGame();

}  // namespace shardkeep
