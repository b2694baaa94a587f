// Light, movement, the mirror maze, the room description, climbing, jumping.
#pragma once

namespace shardkeep {

bool IsLit();
bool MazeCellOpen(int direction);  // 1 north, 2 south, 3 west, 4 east
void Go();  // any of the six directions
void Look();  // also before the prompt while ShowRoom is set
void Climb();
void Jump();

}  // namespace shardkeep
