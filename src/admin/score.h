// Score, instructions and the printer switch.
#pragma once

namespace shardkeep {

void ShowScore();         // verb 37, and at the end of a game
void ShowInstructions();  // verb 35
void TogglePrinter();     // verb 36

}  // namespace shardkeep
