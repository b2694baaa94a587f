// Score, instructions, the printer switch, quit and restart.
#pragma once

namespace shardkeep {

void ShowScore();         // verb 37, and at the end of a game
void ShowInstructions();  // verb 35
void TogglePrinter();     // verb 36
void Quit();              // verb 33
void Restart();           // verb 34

}  // namespace shardkeep
