// The save and restore dialogs.
#pragma once

namespace shardkeep {

void SaveGame();
void RestoreGame();

// Loads slot `slot`, as RESTORE asked at the start of the next game, and
// shows the comment saved with it (on the screen only).
void LoadRestoredPosition(char slot);

}  // namespace shardkeep
