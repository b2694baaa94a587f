// Score, instructions, the printer switch, quit and restart.
#pragma once

namespace shardkeep {

void ShowScore();  // also at the end of a game
void ShowInstructions();
void TogglePrinter();
void Quit();
void Restart();

}  // namespace shardkeep
