// Light, movement, the mirror maze, the room description, climbing, jumping.
#pragma once

namespace shardkeep {

bool IsLit();
bool MazeCellOpen(int direction);  // 1 north, 2 south, 3 west, 4 east
void Go();                         // verbs 25 to 30
void Look();                       // verb 31, and before the prompt while ShowRoom is set
void Climb();                      // verb 18
void Jump();                       // verb 24

}  // namespace shardkeep
